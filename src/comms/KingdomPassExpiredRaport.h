// `KingdomPassExpiredRaport`: the kingdom pass ended ("kingdomPassExpired") and where the castle
// went. "details": {"coordinates": {"x", "y", "k"}}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class KingdomPassExpiredRaport : public Report {
public:
    explicit KingdomPassExpiredRaport(const engine::Json& report);

    engine::Vector3 TilePosition{0, 0, 0};
};

}  // namespace zolt
