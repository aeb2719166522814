// `AllianceGiftLevelReport`: the alliance gift level rose ("allianceGiftLevel"). "details":
// {"level"}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class AllianceGiftLevelReport : public Report {
public:
    explicit AllianceGiftLevelReport(const engine::Json& report);

    std::uint32_t GiftLevel = 0;
};

}  // namespace zolt
