// `UIMoreMenu`: the more menu of the city view. What the game needs of it before the menu's
// window exists: `GetBuildingTileId`, the city tile of the player's highest-level building of a
// kind, which the gold mine's collection limit, the queue panel and the building jumps ask. It
// reads the hub's building slots (`GameManager::buildingTiles`, what each of the 53 tiles holds).
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace zolt {

class UIMoreMenu {
public:
    // The tile of the highest-level building of `buildingType`, the lowest tile among equals;
    // none when the city has no building of that kind.
    static std::optional<std::int32_t> GetBuildingTileId(std::int32_t buildingType);
};

}  // namespace zolt
