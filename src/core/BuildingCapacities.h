// `BuildingCapacities`: what the player's buildings hold, as the building-capacities push sends
// it ({"1": hospital beds, "2": barracks training slots}); the model root keeps the latest in
// `Game.BuildingCapacities` (none until the first push; each push replaces it whole).
//
// Keeps the push's node and reads both values once, when built, with the integer reading (out of
// range clamped, one log line); a missing key reads 0. Immutable once built; any thread.
#pragma once

#include "engine/Json.h"

#include <cstdint>

namespace zolt {

class BuildingCapacities {
public:
    enum class Id : std::int32_t { HOSPITAL_BEDS = 1, BARACKS_SLOTS = 2 };

    // The push's message (a node of a shared document); null reads 0 everywhere.
    explicit BuildingCapacities(engine::JsonPtr node);

    const engine::JsonPtr& BuildingCapacitiesJson() const { return m_BuildingCapacitiesJson; }
    std::int32_t GetHospitalBeds() const { return hospitalBeds_; }
    std::int32_t GetBaracksSlots() const { return baracksSlots_; }

private:
    engine::JsonPtr m_BuildingCapacitiesJson;
    std::int32_t hospitalBeds_ = 0;
    std::int32_t baracksSlots_ = 0;
};

}  // namespace zolt
