// `AllianceEventPrizeReport`: the prize of an alliance event ("allianceEventPrize"); a rank other
// than 0 is a top-10 prize. "details": {"items", "rank"}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class AllianceEventPrizeReport : public Report {
public:
    explicit AllianceEventPrizeReport(const engine::Json& report);

    engine::JsonPtr Rewards;  // an array
    std::uint32_t Rank = 0;
    bool IsTop10Prize = false;
};

}  // namespace zolt
