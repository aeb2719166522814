/*
 * Cuts, formats and re-cases text for display. Cutting and case changes convert UTF-8 to ICU's
 * UTF-16 strings and back, so indexes and lengths count UTF-16 units, not bytes. The time formats
 * split a float into fields, clamp each to int range and pad it with zeros.
 */
#include "data/StringExtensions.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "data/Utils.h"

namespace zolt {

namespace {

bool IsCombiningMark(UChar32 c) {
    switch (u_charType(c)) {
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// The characters of a text element: a grapheme cluster by the root locale's rules.
std::unique_ptr<icu::BreakIterator> CharacterIterator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // A null result makes the substring come out empty, since its caller skips the walk.
    if (U_FAILURE(status)) return nullptr;
    return it;
}

// Converting a double outside the int range is undefined behaviour, so such values are clamped:
// 1e12 gives 2147483647. NaN fails every comparison and needs its own test.
int Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A custom "00" / "000" field: at least `digits` digits, the sign in front.
std::string Padded(int value, int digits) {
    // Widened first because negating the smallest int would overflow. The sign is written outside
    // the field, so -5 with two digits gives "-05".
    long long v = value;
    if (v < 0) return fmt::format("-{:0{}}", -v, digits);
    return fmt::format("{:0{}}", v, digits);
}

}  // namespace

std::string StringExtensions::UnicodeSafeSubstring(std::string_view text, int startIndex,
                                                   int length) {
    if (startIndex < 0 || length < 1) return {};
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const int32_t size = units.length();
    if (startIndex > size) return {};
    // Written as a subtraction because startIndex + length could overflow for a huge length. A
    // start equal to the size leaves length 0 and returns empty just below.
    if (length > size - startIndex) length = size - startIndex;
    if (length < 1) return {};

    // Elements are walked over the text from the start index on, so a start inside a pair or
    // after a base character gives a leading element of its own, which is skipped.
    icu::UnicodeString rest(units, startIndex);
    std::unique_ptr<icu::BreakIterator> it = CharacterIterator();
    icu::UnicodeString taken;
    if (it) {
        it->setText(rest);
        int32_t begin = it->first();
        for (int32_t end = it->next(); end != icu::BreakIterator::DONE;
             begin = end, end = it->next()) {
            // Skipping applies until something has been taken. Starting on the second half of a
            // surrogate pair drops that half, and the text begins at the next whole element.
            if (taken.isEmpty()) {
                UChar first = rest.charAt(begin);
                if (U16_IS_TRAIL(first) || IsCombiningMark(rest.char32At(begin))) continue;
            }
            // An element is taken whole or not at all. For "a" followed by a two-unit emoji,
            // length 2 gives just "a", because 1 + 2 exceeds 2.
            if (taken.length() + (end - begin) > length) break;
            taken.append(rest, begin, end - begin);
            if (taken.length() == length) break;
        }
    }
    std::string out;
    taken.toUTF8String(out);
    return out;
}

std::string StringExtensions::UnicodeSafeSubstring(const std::string* text, int startIndex,
                                                   int length) {
    if (!text) return {};
    return UnicodeSafeSubstring(std::string_view(*text), startIndex, length);
}

std::string StringExtensions::ToMicroTimeFormat(float seconds) {
    if (std::isnan(seconds)) seconds = 0;
    int within = Truncate(std::fmod(seconds, 60.0f));
    // Whole minutes are dropped from both fields: 61.5 seconds gives 1 and 500, shown as "01 :
    // 500".
    int millis = Truncate(std::fmod(seconds * 1000.0f, 1000.0f));
    return Padded(within, 2) + " : " + Padded(millis, 3);
}

std::string StringExtensions::ToTimeFormat(float seconds) {
    if (std::isnan(seconds)) seconds = 0;
    // Minutes are not folded into hours, and two digits are a minimum width: 125.7 gives "02 : 05"
    // and 6000 gives "100 : 00".
    int minutes = Truncate(seconds / 60.0f);
    int within = Truncate(std::fmod(seconds, 60.0f));
    return Padded(minutes, 2) + " : " + Padded(within, 2);
}

std::string StringExtensions::FirstCharToUpper(std::string_view text) {
    return Utils::UppercaseFirst(text);
}

namespace {

// The text in the root locale's lower or upper case.
std::string ChangeCaseInvariant(std::string_view text, bool upper) {
    // The root locale keeps the result independent of the device language; Turkish rules, for
    // instance, would lower "I" to a dotless letter. The length can change too, as "ß" becomes
    // "SS" in upper case.
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (upper)
        unicode.toUpper(icu::Locale::getRoot());
    else
        unicode.toLower(icu::Locale::getRoot());
    std::string changed;
    unicode.toUTF8String(changed);
    return changed;
}

}  // namespace

std::string StringExtensions::ToLowerInvariant(std::string_view text) {
    return ChangeCaseInvariant(text, false);
}

std::string StringExtensions::ToUpperInvariant(std::string_view text) {
    return ChangeCaseInvariant(text, true);
}

}  // namespace zolt
