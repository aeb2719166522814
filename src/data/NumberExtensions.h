// `IntExtensions`, `FloatExtensions` and `DoubleExtensions`: tried number parsing by the current
// culture's rules (`engine::Device::CultureName()`), giving an empty optional where a text does not
// parse. Blanks may lead and trail; a sign (the culture's, or '-' and '+') may lead. Integers take
// decimal digits alone and must fit the type. Floats and doubles also take the culture's decimal
// separator, its group separator between digits of the whole part, and an exponent ("e" or "E",
// an optional sign, digits); a value beyond the type's range (either way) and the texts "NaN" and
// "Infinity" are refused, so no outside text turns into a value that poisons arithmetic. An absent
// text (null) gives empty. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class IntExtensions {
public:
    static std::optional<int> TryIntParse(std::string_view text);
    static std::optional<int> TryIntParse(const std::string* text) {
        return text ? TryIntParse(std::string_view(*text)) : std::nullopt;
    }
};

class FloatExtensions {
public:
    static std::optional<float> TryFloatParse(std::string_view text);
    static std::optional<float> TryFloatParse(const std::string* text) {
        return text ? TryFloatParse(std::string_view(*text)) : std::nullopt;
    }
};

class DoubleExtensions {
public:
    static std::optional<double> TryDoubleParse(std::string_view text);
    static std::optional<double> TryDoubleParse(const std::string* text) {
        return text ? TryDoubleParse(std::string_view(*text)) : std::nullopt;
    }
};

}  // namespace zolt
