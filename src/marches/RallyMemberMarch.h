// `RallyMemberMarch`: the march of a rally member whose troops are still on their way to the
// rally's owner. Plain value.
#pragma once

#include "data/DateTime.h"

#include <cstdint>

namespace zolt {

namespace engine {
class Json;
}

class RallyMemberMarch {
public:
    // {"id", "realTime", "finishAt" (or "finishAtDate" when "finishAt" is not a server date)};
    // without a date both times stay at the zero date-time.
    explicit RallyMemberMarch(const engine::Json& data);

    std::uint32_t ID = 0;
    std::uint32_t RealTime = 0;  // the whole travel time, seconds
    DateTime FinishAt = kZeroDateTime;
    DateTime InitTime = kZeroDateTime;  // `FinishAt` minus `RealTime`
};

}  // namespace zolt
