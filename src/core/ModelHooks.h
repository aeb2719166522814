// What the model's records, its root's operations and the top bar call of parts not built yet, in
// slots that those parts fill when the game starts (or a test fills), so the model builds and is
// tested before they exist. Main thread only: slots are set at start-up (or by a test) and called
// from frame code. An empty slot does nothing, or answers the value its comment names.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class Component;
}

class Building;

class ModelHooks {
public:
    // `MetricsManagerHandler::Log_ActionCityView` (services): the city-view analytics record of
    // its texts (category, action, detail). Filled at start-up with that handler.
    static inline std::function<void(const std::vector<std::string>&)> LogActionCityView;

    // `GameManager.Instance`: the running hub object, which carries the model root's routines
    // (they stop with it). Empty slot or null: no hub runs, and such a routine is not started.
    static inline std::function<engine::Component*()> Hub;

    // `GameManager.buildingTiles` (hub): the building a city tile shows; null for an empty tile,
    // a tile out of range or an empty slot.
    static inline std::function<std::shared_ptr<Building>(std::int32_t tile)> CityBuildingOnTile;

    // `UIMoreMenu.GetBuildingTileId` (services): the city tile of the highest-level building of
    // a type (ties to the lowest tile); none when the city has none, or the slot is empty.
    static inline std::function<std::optional<std::int32_t>(std::int32_t buildingType)>
        GetBuildingTileId;

    // Overrides of the configuration's construction and research tables (`Game.Requirements`),
    // for tests: `ResearchRequirements.GetExtraMarchSlot` (the march-slot research's benefit at
    // the player's level), `ConstructionRequirements.GetActiveMarchesCapacity` (the castle
    // level's "activeMarchesCapacity") and `ConstructionRequirements.GetTotalCollectionLimit`
    // (the gold mine level's "totalCollectionLimit"). An empty slot reads `Game.Requirements`
    // (0 while there are no tables).
    static inline std::function<std::int32_t()> GetExtraMarchSlot;
    static inline std::function<std::int32_t(std::int32_t castleLevel)> GetActiveMarchesCapacity;
    static inline std::function<std::uint32_t(std::uint8_t goldMineLevel)> GetTotalCollectionLimit;

    // Empties every slot (tests).
    static void Reset() {
        LogActionCityView = nullptr;
        Hub = nullptr;
        CityBuildingOnTile = nullptr;
        GetBuildingTileId = nullptr;
        GetExtraMarchSlot = nullptr;
        GetActiveMarchesCapacity = nullptr;
        GetTotalCollectionLimit = nullptr;
    }
};

}  // namespace zolt
