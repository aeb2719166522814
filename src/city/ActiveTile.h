// The building in the view slot of `GameManager.activeTileId`, which the building windows and the
// information overlay read for the level they show; null when the active tile is outside the city
// or its slot is empty. Main thread only.
#pragma once

#include "city/Building.h"
#include "core/GameManager.h"

#include <memory>

namespace zolt {

inline std::shared_ptr<Building> ActiveTileBuilding() {
    const int tile = GameManager::activeTileId;
    if (tile < 0 || tile >= static_cast<int>(GameManager::kCityTiles)) return nullptr;
    return GameManager::buildingTiles[static_cast<std::size_t>(tile)];
}

}  // namespace zolt
