// `WarZone`: the wonder at the centre of every kingdom and the forest war zone around it, a circle
// of `Game.WarZoneRadius` tiles (50) in which marches are slowed, shields cannot be used and
// teleports cannot land. Main thread (it reads the model root's radius).
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace zolt {

class WarZone {
public:
    // The wonder's kingdom-local position, the same in every kingdom.
    static constexpr engine::Vector2 wonderCenter{256, 512};

    static engine::Vector2 GetCenterDisplayCoordinates() { return wonderCenter; }
    // The grid position of that kingdom's wonder.
    static engine::Vector2 GetCenterGridCoordinates(std::int32_t realKingdomId);
    // Strictly closer than the radius to the wonder of the position's own kingdom: a tile at
    // exactly the radius is outside.
    static bool IsTileInForest(engine::Vector2 gridPosition);
};

}  // namespace zolt
