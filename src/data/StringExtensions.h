// `StringExtensions`: text cuts that never split a character, the two stopwatch texts, and null-
// aware text checks. Texts are UTF-8; lengths and indexes of `UnicodeSafeSubstring` count UTF-16
// units, as the chat limits do. An absent text is a null pointer. Stateless: any thread.
#pragma once

#include <string>
#include <string_view>

namespace zolt {

class StringExtensions {
public:
    // At most `length` UTF-16 units from `startIndex` (a UTF-16 index), made of whole text
    // elements (a base character with its combining marks, a surrogate pair): walks the elements
    // from the start, skips leading ones that begin with a low surrogate or a combining mark, and
    // stops at the first that would not fit. Empty for a negative start, a length below 1 or a
    // start past the end. Ill-formed UTF-8 reads as U+FFFD.
    static std::string UnicodeSafeSubstring(std::string_view text, int startIndex, int length);
    static std::string UnicodeSafeSubstring(const std::string* text, int startIndex, int length);

    // "ss : fff": seconds within the minute and milliseconds, truncated toward zero, at least
    // two and three digits. "mm : ss" for `ToTimeFormat`. Not a number counts as 0.
    static std::string ToMicroTimeFormat(float seconds);
    static std::string ToTimeFormat(float seconds);

    // True for an absent or empty text.
    static bool emptyOrNull(const std::string* text) { return !text || text->empty(); }
    static bool emptyOrNull(std::string_view text) { return text.empty(); }

    // Ordinal equality; two absent texts are equal, an absent one equals no present one.
    static bool equals(const std::string* a, const std::string* b) {
        if (!a || !b) return a == b;
        return *a == *b;
    }
    static bool equals(std::string_view a, std::string_view b) { return a == b; }

    // The first character upper-cased in the current culture (`Utils::UppercaseFirst`).
    static std::string FirstCharToUpper(std::string_view text);
    // The root locale's lower case: the same text whatever the device's culture.
    static std::string ToLowerInvariant(std::string_view text);
    // The root locale's upper case (codes the server compares byte for byte: "i" is "I" in every
    // culture).
    static std::string ToUpperInvariant(std::string_view text);
};

}  // namespace zolt
