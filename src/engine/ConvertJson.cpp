#include "engine/ConvertJson.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace zolt {

namespace {

using Kind = ConvertJson::Value::Kind;

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class Style : std::uint8_t {
    Number,   // white space, leading or trailing sign, group separators, decimal point
    Float,    // white space, leading sign, group separators, decimal point, exponent
    Integer,  // white space, leading sign, digits
};

// What a number text holds, once its syntax is known to be good.
struct Scanned {
    bool negative = false;
    std::string_view body;  // digits, "," and "." only
    bool groups = false;    // `body` holds ","
    std::int64_t exponent = 0;
};

// Gives nothing unless the whole text fits the style. Number reads "1,234.5-" as negative; Float
// refuses it for the trailing sign, and Integer already for the comma.
std::optional<Scanned> Scan(std::string_view s, Style style) {
    Scanned out;
    std::size_t i = 0;
    const std::size_t n = s.size();
    bool sign = false;
    // Leading white space, then at most one sign; no white space after the sign.
    while (i < n) {
        if (IsWhite(s[i]) && !sign) {
            ++i;
        } else if (!sign && (s[i] == '+' || s[i] == '-')) {
            sign = true;
            out.negative = s[i] == '-';
            ++i;
        } else {
            break;
        }
    }
    const std::size_t begin = i;
    bool digits = false, point = false;
    while (i < n) {
        const char c = s[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && style != Style::Integer && !point) {
            point = true;
        } else if (c == ',' && style != Style::Integer && digits && !point) {
            // A comma needs a digit before it and no point yet. Group sizes are not checked, so
            // "1,2,3" passes and reads as 123.
            out.groups = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return std::nullopt;
    out.body = s.substr(begin, i - begin);
    if (style == Style::Float && i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
        // An "e" without digits after it is not consumed, so "1e" fails at the end of the scan.
        if (j < n && IsDigit(s[j])) {
            std::int64_t e = 0;
            while (j < n && IsDigit(s[j])) {
                // Further digits are skipped once e has seven, so it stays below ten million and
                // cannot overflow.
                if (e < 1'000'000) e = e * 10 + (s[j] - '0');
                ++j;
            }
            out.exponent = negativeExponent ? -e : e;
            i = j;
        }
    }
    // Trailing white space, and a trailing sign when the style allows one and none led.
    while (i < n) {
        if (IsWhite(s[i])) {
            ++i;
        } else if (style == Style::Number && !sign && (s[i] == '+' || s[i] == '-')) {
            sign = true;
            out.negative = s[i] == '-';
            ++i;
        } else {
            break;
        }
    }
    while (i < n && s[i] == '\0') ++i;
    // Trailing NUL characters were passed over above; anything else left over makes the whole text
    // invalid.
    if (i != n) return std::nullopt;
    return out;
}

// Whether a scanned number that did not fit a floating type is too large (rather than too
// small): the position of its first significant digit, shifted by the exponent.
bool TooLarge(const Scanned& sc) {
    std::int64_t integerDigits = 0, leadingZeros = 0;
    bool inFraction = false, significant = false;
    for (char c : sc.body) {
        if (c == ',') continue;
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (!inFraction) {
            if (c != '0' || significant) {
                significant = true;
                ++integerDigits;
            }
        } else if (!significant) {
            if (c != '0') break;
            ++leadingZeros;
        }
    }
    // The power of ten of the first significant digit. "1e400" has one integer digit, so 0 + 400
    // and too large; "0.001e-400" has two leading zeros, so -3 - 400 and too small.
    const std::int64_t magnitude =
        integerDigits > 0 ? integerDigits - 1 + sc.exponent : -(leadingZeros + 1) + sc.exponent;
    return magnitude > 0;
}

template <typename F>
F ToFloating(const Scanned& sc) {
    std::string cleaned;
    std::string_view text = sc.body;
    // from_chars takes no commas, and the exponent is stored apart from the body, so a copy is put
    // together without the first and with the second. The copy must outlive text, which points
    // into it.
    if (sc.groups || sc.exponent != 0) {
        cleaned.reserve(sc.body.size() + 12);
        for (char c : sc.body)
            if (c != ',') cleaned.push_back(c);
        if (sc.exponent != 0) fmt::format_to(std::back_inserter(cleaned), "e{}", sc.exponent);
        text = cleaned;
    }
    F value = 0;
    auto r =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars leaves value untouched when the number is out of range, so infinity or zero is
    // chosen here; the sign is applied last.
    if (r.ec == std::errc::result_out_of_range)
        value = TooLarge(sc) ? std::numeric_limits<F>::infinity() : F(0);
    else if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        value = 0;  // cannot happen after a good scan
    return sc.negative ? -value : value;
}

template <typename T>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, std::int16_t>) return "an Int16";
    if constexpr (std::is_same_v<T, std::uint16_t>) return "a UInt16";
    if constexpr (std::is_same_v<T, std::int32_t>) return "an Int32";
    if constexpr (std::is_same_v<T, std::uint32_t>) return "a UInt32";
    if constexpr (std::is_same_v<T, std::int64_t>) return "an Int64";
    return "a UInt64";
}

template <typename T>
Converted<T> Overflow() {
    Converted<T> r;
    r.error = ConvertError::Overflow;
    r.message = fmt::format("Value was either too large or too small for {}.", TypeName<T>());
    return r;
}

// A double rounded half to even into T, or an overflow failure.
template <typename T>
Converted<T> RoundInto(double d) {
    const double r = ConvertJson::RoundHalfEven(d);
    // The upper bound is exclusive and exact as a power of two, so no rounding error creeps in.
    constexpr double upper = std::is_same_v<T, std::int64_t> ? 9223372036854775808.0
                             : std::is_same_v<T, std::uint64_t>
                                 ? 18446744073709551616.0
                                 : double(std::numeric_limits<T>::max()) + 1.0;
    constexpr double lower = double(std::numeric_limits<T>::min());
    // For int32 the range runs from -2147483648 up to, but not including, 2147483648. For an
    // unsigned type -0.5 rounds to -0 and passes, while -0.6 rounds to -1 and fails. The negated
    // test makes NaN fail too. The cast below depends on this check, as casting a double outside
    // the target's range is undefined.
    if (!(r >= lower && r < upper)) return Overflow<T>();
    Converted<T> out;
    out.value = static_cast<T>(r);
    return out;
}

template <typename T>
Converted<T> Rounded(ConvertJson::Value v) {
    // Integers are range-checked as they are, because a double holds every whole number exactly
    // only up to 2^53.
    if (v.kind() == Kind::Integer) {
        const std::int64_t i = v.integer();
        if constexpr (std::is_signed_v<T>) {
            if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max())
                return Overflow<T>();
        } else {
            // The sign is tested first: for uint64, -1 cast to unsigned would equal the maximum
            // and pass.
            if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max())
                return Overflow<T>();
        }
        Converted<T> out;
        out.value = static_cast<T>(i);
        return out;
    }
    if (v.kind() == Kind::Unsigned) {
        const std::uint64_t u = v.unsignedValue();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Overflow<T>();
        Converted<T> out;
        out.value = static_cast<T>(u);
        return out;
    }
    return RoundInto<T>(ConvertJson::ToDouble(v));
}

}  // namespace

std::optional<double> ConvertJson::ParseNumber(std::string_view text) {
    auto sc = Scan(text, Style::Number);
    if (!sc) return std::nullopt;
    return ToFloating<double>(*sc);
}

double ConvertJson::RoundHalfEven(double value) {
    double r = std::round(value);  // halves away from zero
    // An exact half goes to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    return r;
}

std::string ConvertJson::ToString(Value v) {
    switch (v.kind()) {
        case Kind::None:
            return std::string();
        case Kind::Node:
        case Kind::Text:
            return std::string(v.text());
        case Kind::Integer:
            return fmt::format("{}", v.integer());
        case Kind::Unsigned:
            return fmt::format("{}", v.unsignedValue());
        case Kind::Boolean:
            return v.boolean() ? "True" : "False";
        case Kind::Real: {
            const double d = v.real();
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
            char buf[64];
            // Writes the shortest text that reads back as the same double, at most 24 characters,
            // so the buffer suffices.
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
    }
    return std::string();
}

double ConvertJson::ToDouble(Value v) {
    switch (v.kind()) {
        case Kind::None:
            return 0;
        case Kind::Node:
        case Kind::Text:
            return ParseNumber(v.text()).value_or(0);
        case Kind::Integer:
            return static_cast<double>(v.integer());
        case Kind::Unsigned:
            return static_cast<double>(v.unsignedValue());
        case Kind::Real:
            return v.real();
        case Kind::Boolean:
            return v.boolean() ? 1 : 0;
    }
    return 0;
}

float ConvertJson::ToFloat(Value v) {
    if (v.isTextual()) {
        // Text is parsed straight to float, since a detour through double could round twice.
        auto sc = Scan(v.text(), Style::Number);
        return sc ? ToFloating<float>(*sc) : 0.0f;
    }
    const double d = ToDouble(v);
    // Narrowing a double beyond the float range is undefined; saturate to the infinities.
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        return d > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

Converted<std::int32_t> ConvertJson::ToInt32(Value v) {
    return Rounded<std::int32_t>(v);
}
Converted<std::int16_t> ConvertJson::ToInt16(Value v) {
    return Rounded<std::int16_t>(v);
}
Converted<std::uint16_t> ConvertJson::ToUInt16(Value v) {
    return Rounded<std::uint16_t>(v);
}
Converted<std::uint32_t> ConvertJson::ToUInt32(Value v) {
    return Rounded<std::uint32_t>(v);
}
Converted<std::int64_t> ConvertJson::ToInt64(Value v) {
    return Rounded<std::int64_t>(v);
}

// Works from the text form of every kind, so null and booleans fail with Format. "1e3" gives 1000
// and "2.5" gives 2, as the number passes through a double and is rounded half to even.
Converted<std::uint64_t> ConvertJson::To_UInt64(Value v) {
    const std::string text = ToString(v);
    auto sc = Scan(text, Style::Float);
    if (!sc) {
        Converted<std::uint64_t> r;
        r.error = ConvertError::Format;
        r.message = "Input string was not in a correct format.";
        return r;
    }
    return RoundInto<std::uint64_t>(ToFloating<double>(*sc));
}

// Adds up the digits itself instead of using a double, so large values in text stay exact.
// "1,000.0" gives 1000 and "-0" gives 0, while "1.5" fails with Format and "-5" with Overflow.
Converted<std::uint64_t> ConvertJson::ToUInt64(Value v) {
    const std::string text = ToString(v);
    auto fail = [&](ConvertError error) {
        Converted<std::uint64_t> r;
        r.error = error;
        r.message = "Cannot parse " + text + " to ulong";
        return r;
    };
    auto sc = Scan(text, Style::Number);
    if (!sc) return fail(ConvertError::Format);
    std::uint64_t value = 0;
    bool fraction = false, overflow = false;
    for (char c : sc->body) {
        if (c == ',') continue;
        if (c == '.') {
            fraction = true;
            continue;
        }
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (fraction) {
            if (digit != 0) return fail(ConvertError::Format);
            continue;
        }
        // Tested before multiplying. At 1844674407370955161 a next digit of 5 gives exactly the
        // maximum and passes; for 6 the bound drops by one and the value overflows.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) overflow = true;
        // The loop goes on after an overflow, so a non-zero fraction digit further on still
        // reports Format.
        if (!overflow) value = value * 10 + digit;
    }
    if (overflow || (sc->negative && value != 0)) return fail(ConvertError::Overflow);
    Converted<std::uint64_t> r;
    r.value = value;
    return r;
}

std::uint8_t ConvertJson::ToByte(Value v) {
    switch (v.kind()) {
        case Kind::None:
            return 0;
        case Kind::Integer:
            return v.integer() >= 0 && v.integer() <= 255 ? std::uint8_t(v.integer()) : 0;
        case Kind::Unsigned:
            return v.unsignedValue() <= 255 ? std::uint8_t(v.unsignedValue()) : 0;
        case Kind::Boolean:
            return v.boolean() ? 1 : 0;
        case Kind::Real: {
            // Rounding comes before the range test: 255.4 gives 255, but 255.5 goes to 256 and so
            // gives 0.
            auto r = RoundInto<std::int32_t>(v.real());
            return r.ok() && r.value >= 0 && r.value <= 255 ? std::uint8_t(r.value) : 0;
        }
        case Kind::Node:
        case Kind::Text:
            break;
    }
    // Integer style leaves only digits in body, which the arithmetic below relies on.
    auto sc = Scan(v.text(), Style::Integer);
    if (!sc) return 0;
    unsigned value = 0;
    for (char c : sc->body) {
        value = value * 10 + unsigned(c - '0');
        // Leaving at once keeps value small, so a long run of digits cannot wrap round into the
        // range.
        if (value > 255) return 0;
    }
    if (sc->negative && value != 0) return 0;
    return static_cast<std::uint8_t>(value);
}

bool ConvertJson::ToBoolean(Value v) {
    switch (v.kind()) {
        case Kind::None:
            return false;
        case Kind::Boolean:
            return v.boolean();
        case Kind::Integer:
            return v.integer() != 0;
        case Kind::Unsigned:
            return v.unsignedValue() != 0;
        case Kind::Real:
            // NaN counts as true, as it differs from 0.
            return v.real() != 0;
        case Kind::Node:
        case Kind::Text:
            break;
    }
    std::string_view s = v.text();
    while (!s.empty() && (IsWhite(s.front()) || s.front() == '\0')) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    // In text only the word itself, in upper or lower case, is true; "1" gives false.
    if (s.size() != 4) return false;
    static constexpr char kTrue[] = "true";
    // Setting bit 0x20 turns 'T' into 't', and no character but the two cases of a letter maps
    // onto it.
    for (std::size_t i = 0; i < 4; ++i)
        if ((s[i] | 0x20) != kTrue[i]) return false;
    return true;
}

bool ConvertJson::HasChildNodes(Value v) {
    return v.kind() == Kind::Node && v.node()->Size() > 0;
}

// The flag has no effect, and a value that is not a node counts as empty.
bool ConvertJson::HasEmptyValue(Value v, bool /*flag*/) {
    return v.kind() != Kind::Node || v.node()->Text().empty();
}

}  // namespace zolt
