#include "services/UIMoreMenu.h"

#include "city/Building.h"
#include "core/GameManager.h"

namespace zolt {

std::optional<std::int32_t> UIMoreMenu::GetBuildingTileId(std::int32_t buildingType) {
    std::optional<std::int32_t> tile;
    std::int32_t highest = 0;
    for (std::size_t i = 0; i < GameManager::buildingTiles.size(); ++i) {
        const auto& building = GameManager::buildingTiles[i];
        if (!building || building->Type() != buildingType) continue;
        // Strictly higher only: among equal levels the lowest tile stays.
        if (!tile || building->Level() > highest) {
            tile = static_cast<std::int32_t>(i);
            highest = building->Level();
        }
    }
    return tile;
}

}  // namespace zolt
