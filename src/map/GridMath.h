// Whole-number arithmetic on grid positions that come from the server as floats: truncation and
// sums that stay defined for any value (NaN reads 0, values beyond the 32-bit range saturate), so
// a wild coordinate gives a wrong tile, never undefined behaviour. Pure; any thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zolt::map {

inline std::int32_t SaturateToInt32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Toward zero.
inline std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    const float t = std::trunc(value);
    if (t <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (t >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

}  // namespace zolt::map
