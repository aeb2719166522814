// `SupplyExpirationReport`: a hero supply ran out ("supplyExpired"): which kind, its level and the
// slot it was on. "details": {"id", "level", "slot"}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class SupplyExpirationReport : public Report {
public:
    explicit SupplyExpirationReport(const engine::Json& report);

    std::int32_t SupplyId = 0;
    std::int32_t Level = 0;
    std::int32_t SlotId = 0;
};

}  // namespace zolt
