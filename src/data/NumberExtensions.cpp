/*
 * Parses numbers in two stages: Normalize rewrites text in the current culture's notation as plain
 * ASCII, and Read hands that to std::from_chars. Malformed, out-of-range and partly read text all
 * end in the same empty optional. The culture's symbols are fetched anew for each parse, so no
 * state is kept between calls.
 */
#include "data/NumberExtensions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "data/CultureFormat.h"

namespace zolt {

namespace {

bool IsBlank(char c) {
    // The range runs over tab, line feed, vertical tab, form feed and carriage return; other
    // characters, a no-break space included, are not trimmed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool Consume(std::string_view& text, std::string_view symbol) {
    // An empty symbol would match any text and report a sign or separator that is not there, so it
    // counts as no match.
    if (symbol.empty() || text.substr(0, symbol.size()) != symbol) return false;
    text.remove_prefix(symbol.size());
    return true;
}

// Takes a leading sign; true for a negative one.
bool TakeSign(std::string_view& text, const CultureFormat::NumberSymbols& symbols) {
    if (Consume(text, symbols.minus) || Consume(text, "-")) return true;
    // The plus is dropped, not copied, because from_chars accepts no leading '+'.
    if (!Consume(text, symbols.plus)) Consume(text, "+");
    return false;
}

// Rewrites a culture's number as the plain ASCII form that from_chars reads ("-1234.5e-3");
// empty when the text is not a number.
std::string Normalize(std::string_view text, bool allowFraction) {
    const CultureFormat::NumberSymbols symbols = CultureFormat::Symbols();
    text = TrimBlanks(text);
    std::string out;
    out.reserve(text.size() + 1);
    if (TakeSign(text, symbols)) out.push_back('-');
    bool digits = false;
    // Group sizes are not checked: with ',' as separator "1,23,4" reads as 1234, while "1,,2"
    // stops at the first comma and is refused at the end.
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            out.push_back(text.front());
            text.remove_prefix(1);
            digits = true;
        } else if (allowFraction && digits && text.size() > symbols.group.size() &&
                   text.substr(0, symbols.group.size()) == symbols.group &&
                   IsDigit(text[symbols.group.size()])) {
            text.remove_prefix(symbols.group.size());
        } else {
            break;
        }
    }
    if (!allowFraction) return digits && text.empty() ? out : std::string();
    // Digits may be missing on one side of the separator: ".5" and "5." pass, and a lone separator
    // fails the digits test below.
    if (Consume(text, symbols.decimal)) {
        out.push_back('.');
        while (!text.empty() && IsDigit(text.front())) {
            out.push_back(text.front());
            text.remove_prefix(1);
            digits = true;
        }
    }
    if (!digits) return {};
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        out.push_back('e');
        // With '.' for groups and ',' for decimals, "1.234,5E+3" comes out as "1234.5e3".
        if (TakeSign(text, symbols)) out.push_back('-');
        bool exponent = false;
        while (!text.empty() && IsDigit(text.front())) {
            out.push_back(text.front());
            text.remove_prefix(1);
            exponent = true;
        }
        if (!exponent) return {};
    }
    return text.empty() ? out : std::string();
}

template <typename T>
std::optional<T> Read(std::string_view text, bool allowFraction) {
    std::string plain = Normalize(text, allowFraction);
    if (plain.empty()) return std::nullopt;
    T value{};
    const char* end = plain.data() + plain.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(plain.data(), end, value, std::chars_format::general);
    else
        result = std::from_chars(plain.data(), end, value);
    // An int text of "2147483648" sets the error code; the pointer test refuses anything
    // from_chars read only in part.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// The false flag rules out group separators as well as fractions, so "1,000" is never an int.
std::optional<int> IntExtensions::TryIntParse(std::string_view text) {
    return Read<int>(text, false);
}

std::optional<float> FloatExtensions::TryFloatParse(std::string_view text) {
    return Read<float>(text, true);
}

std::optional<double> DoubleExtensions::TryDoubleParse(std::string_view text) {
    return Read<double>(text, true);
}

}  // namespace zolt
