// `EventPrizeReport`: the prize of a player event ("eventPrize") and the place it was won at (0: a
// tier prize). "details": {"items", "rank"}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class EventPrizeReport : public Report {
public:
    explicit EventPrizeReport(const engine::Json& report);

    engine::JsonPtr Prizes;
    std::int32_t Position = 0;
};

}  // namespace zolt
