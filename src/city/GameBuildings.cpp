// The model root's city operations: placing a completed building and the free builder.
#include "city/Building.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/ModelHooks.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "engine/Log.h"
#include "session/ConvertJson.h"

#include <algorithm>
#include <limits>

namespace zolt {

namespace {

const ConstructionRequirements& Table(const Game& game) {
    static const ConstructionRequirements kNoTable;
    return game.Requirements ? game.Requirements->ConstructionRequirements() : kNoTable;
}

std::uint32_t Plus(std::uint32_t a, std::uint32_t b) {
    return b > std::numeric_limits<std::uint32_t>::max() - a
               ? std::numeric_limits<std::uint32_t>::max()
               : a + b;
}

std::uint32_t Minus(std::uint32_t a, std::uint32_t b) {
    return b > a ? 0 : a - b;
}

float LevelFloat(const ConstructionRequirements& table, std::int32_t level, std::string_view key) {
    return ConvertJson::ToFloat(table.GetAttribute(BuildingsTypes::MARKETPLACE, level, key));
}

}  // namespace

void Game::AddBuilding(std::shared_ptr<Building> building) {
    if (!OnMainThread("Game.AddBuilding")) return;
    if (!building) {
        engine::Log::Warning("Game.AddBuilding: no building; nothing placed");
        return;
    }
    const std::int32_t tile = building->Tile();
    if (tile < 0 || static_cast<std::size_t>(tile) >= m_Buildings.size()) {
        engine::Log::Warning("Game.AddBuilding: tile {} is outside the city; not placed", tile);
        return;
    }
    const ConstructionRequirements& table = Table(*this);
    auto& slot = m_Buildings[static_cast<std::size_t>(tile)];
    if (slot && slot->Type() == BuildingsTypes::BARRACKS)
        TrainCapacity =
            Minus(TrainCapacity, table.GetCapacity(BuildingsTypes::BARRACKS, slot->Level()));
    slot = building;

    const std::int32_t type = building->Type();
    const std::int32_t level = building->Level();
    switch (type) {
        case BuildingsTypes::CASTLE:
            m_MarchSize = table.GetMarchSize(level);
            ActiveMarchesCapacity = ModelHooks::GetActiveMarchesCapacity
                                        ? ModelHooks::GetActiveMarchesCapacity(level)
                                        : table.GetActiveMarchesCapacity(level);
            UpdateMarchesCapacity();
            break;
        case BuildingsTypes::BARRACKS:
            TrainCapacity = Plus(TrainCapacity, table.GetCapacity(BuildingsTypes::BARRACKS, level));
            break;
        default:
            break;
    }

    const auto highest = m_BuildingsMaxLevel.find(type);
    if (highest == m_BuildingsMaxLevel.end())
        m_BuildingsMaxLevel.emplace(type, level);
    else if (level > highest->second)
        highest->second = level;

    switch (type) {
        case BuildingsTypes::STOREHOUSE:
            hasStorehouseBuilding = true;
            break;
        case BuildingsTypes::UNIVERSITY:
            hasUniversityBuilding = true;
            break;
        case BuildingsTypes::WATCHTOWER:
            hasWatchtowerBuilding = true;
            break;
        case BuildingsTypes::GOLD_MINE:
            hasGoldMineBuilding = true;
            break;
        case BuildingsTypes::HALL_OF_WAR:
            hasHallOfWarBuilding = true;
            break;
        case BuildingsTypes::MARKETPLACE:
            hasMarketplaceBuilding = true;
            MarketplaceCapacity = table.GetResourceHelpCapacity(level);
            MarketplaceTax =
                LevelFloat(table, level, "totalTax") + LevelFloat(table, level, "kingTax");
            break;
        case BuildingsTypes::EMBASSY:
            hasEmbassyBuilding = true;
            // The details of the login data (or a push) lend the troop figures to the new ones.
            EmbassyDetails = std::make_shared<EmbassyBuildingDetails>(
                static_cast<std::uint8_t>(std::clamp(level, 0, 255)));
            break;
        default:
            break;
    }
}

std::int32_t Game::GetFreeBuilder() const {
    const std::int32_t builders = NrOfBuilders();
    for (std::int32_t slot = 1; slot <= builders; ++slot) {
        const auto timer = BuildingTimers.find(slot);
        if (timer == BuildingTimers.end() || !timer->second) return slot;
    }
    return 0;
}

}  // namespace zolt
