// The map pushes' record of one march, as the tests of the march drawing send it.
#pragma once

#include "engine/Math.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt::test {

inline std::string MarchJson(std::uint64_t id, int type, engine::Vector2 from, engine::Vector2 to,
                             float timeLeft, float realTime, std::string_view updatedAt = "a") {
    return fmt::format(
        R"({{"id": {}, "type": {}, "xStart": {}, "yStart": {}, "xFinish": {}, "yFinish": {},
            "time_left": {}, "real_time": {}, "userId": 9, "updatedAt": "{}"}})",
        id, type, from.x, from.y, to.x, to.y, timeLeft, realTime, updatedAt);
}

}  // namespace zolt::test
