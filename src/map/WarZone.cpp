/*
 * Finds a kingdom's wonder on the shared grid and tests positions against the forest circle around
 * it.
 */
#include "map/WarZone.h"

#include "core/Game.h"
#include "map/KingdomsHandler.h"

namespace zolt {

engine::Vector2 WarZone::GetCenterGridCoordinates(std::int32_t realKingdomId) {
    return KingdomsHandler::GetGridPositionFromRealKingdom(
        static_cast<std::int32_t>(wonderCenter.x), static_cast<std::int32_t>(wonderCenter.y),
        realKingdomId);
}

bool WarZone::IsTileInForest(engine::Vector2 gridPosition) {
    // The centre is taken from the position's own kingdom, so a tile near a border is not measured
    // against a neighbour's wonder.
    const engine::Vector2 center =
        GetCenterGridCoordinates(KingdomsHandler::GetRealKingdomId(gridPosition));
    return (gridPosition - center).Magnitude() < static_cast<float>(Game::Instance().WarZoneRadius);
}

}  // namespace zolt
