// The model root's city operations: placing and demolishing completed buildings, the queries
// over them, and the construction requirements.
#include "account/AccountManager.h"
#include "city/Building.h"
#include "city/EmbassyBuildingDetails.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/Resource.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "data/ResourcesTypes.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace zolt {

namespace {

// The empty table is static, so the returned reference stays valid after the call when no
// requirements are loaded, and callers need no null check.
const ConstructionRequirements& Table(const Game& game) {
    static const ConstructionRequirements kNoTable;
    return game.Requirements ? game.Requirements->ConstructionRequirements() : kNoTable;
}

// Adds without wrapping. The room left is compared before the sum is made: with a = 4294967290 and
// b = 10 the room is 5, so the result is the maximum, 4294967295, instead of 4.
std::uint32_t Plus(std::uint32_t a, std::uint32_t b) {
    return b > std::numeric_limits<std::uint32_t>::max() - a
               ? std::numeric_limits<std::uint32_t>::max()
               : a + b;
}

// Stops at 0, because an unsigned 3 - 5 would otherwise wrap to a huge capacity.
std::uint32_t Minus(std::uint32_t a, std::uint32_t b) {
    return b > a ? 0 : a - b;
}

float LevelFloat(const ConstructionRequirements& table, std::int32_t level, std::string_view key) {
    return ConvertJson::ToFloat(table.GetAttribute(BuildingsTypes::MARKETPLACE, level, key));
}

// Points into the given game, so the caller can write the flag through it. Kinds without a flag
// give null, which SetPresenceFlag skips.
bool* PresenceFlag(Game& game, std::int32_t type) {
    switch (type) {
        case BuildingsTypes::STOREHOUSE:
            return &game.hasStorehouseBuilding;
        case BuildingsTypes::UNIVERSITY:
            return &game.hasUniversityBuilding;
        case BuildingsTypes::WATCHTOWER:
            return &game.hasWatchtowerBuilding;
        case BuildingsTypes::MARKETPLACE:
            return &game.hasMarketplaceBuilding;
        case BuildingsTypes::GOLD_MINE:
            return &game.hasGoldMineBuilding;
        case BuildingsTypes::EMBASSY:
            return &game.hasEmbassyBuilding;
        case BuildingsTypes::HALL_OF_WAR:
            return &game.hasHallOfWarBuilding;
        default:
            return nullptr;
    }
}

// A level or an amount of a requirement list, as the table holds it.
std::int64_t Needed(const JsonPair& pair) {
    return GetValue<std::int64_t>(pair.value, pair.key);
}

// The requirement lists key their entries by id as text, so "7" becomes 7 before it is looked up
// by type.
std::int32_t KeyId(std::string_view key) {
    return ConvertJson::ToInt32(key).value;
}

}  // namespace

// Places a building and updates the figures derived from it: training and march capacities, the
// highest level per type, presence flags, marketplace figures and embassy details. Both refusals
// come before any of these change. An occupied tile is simply overwritten, which is how an
// upgraded building takes the place of its former level.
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
    // Must run before the slot is overwritten, since the old level is needed to take its share
    // back. With a total of 500, replacing a barracks worth 100 by one worth 150 gives 400 here
    // and 550 after the switch below.
    if (slot && slot->Type() == BuildingsTypes::BARRACKS)
        TrainCapacity =
            Minus(TrainCapacity, table.GetCapacity(BuildingsTypes::BARRACKS, slot->Level()));
    slot = building;

    const std::int32_t type = building->Type();
    const std::int32_t level = building->Level();
    switch (type) {
        case BuildingsTypes::CASTLE:
            m_MarchSize = table.GetMarchSize(level);
            // The hook, when set, decides the number of marches; the table is only the fallback.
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

    // Adding only ever raises the stored level: a 3 placed while 5 is stored leaves 5. Lowering it
    // is left to DemolishBuilding.
    const auto highest = m_BuildingsMaxLevel.find(type);
    if (highest == m_BuildingsMaxLevel.end())
        m_BuildingsMaxLevel.emplace(type, level);
    else if (level > highest->second)
        highest->second = level;

    SetPresenceFlag(type, true);
    switch (type) {
        case BuildingsTypes::MARKETPLACE:
            MarketplaceCapacity = table.GetResourceHelpCapacity(level);
            MarketplaceTax =
                LevelFloat(table, level, "totalTax") + LevelFloat(table, level, "kingTax");
            break;
        // The new record is fully built before the assignment, so its constructor still sees the
        // old one. The clamp keeps the cast to a byte from wrapping: a level of 300 becomes 255,
        // not 44.
        case BuildingsTypes::EMBASSY:
            // The details of the login data (or a push) lend the troop figures to the new ones.
            EmbassyDetails = std::make_shared<EmbassyBuildingDetails>(
                static_cast<std::uint8_t>(std::clamp(level, 0, 255)));
            break;
        default:
            break;
    }
}

void Game::SetPresenceFlag(std::int32_t type, bool present) {
    if (bool* flag = PresenceFlag(*this, type)) *flag = present;
}

void Game::DemolishBuilding(std::int32_t tile) {
    if (!OnMainThread("Game.DemolishBuilding")) return;
    // Holds its own reference, so the building's level can still be read after the slot is
    // cleared. GetBuilding also rejects a tile out of range, which makes the index below valid.
    const std::shared_ptr<Building> building = GetBuilding(tile);
    if (!building) return;
    const ConstructionRequirements& table = Table(*this);
    const std::int32_t type = building->Type();
    // A kind the table does not allow leaves the tile and all derived figures as they were.
    if (!table.CanDemolish(type)) {
        engine::Log::Warning("Game.DemolishBuilding: a building of type {} cannot be demolished",
                             type);
        return;
    }
    m_Buildings[static_cast<std::size_t>(tile)] = nullptr;
    SetPresenceFlag(type, false);
    if (type == BuildingsTypes::BARRACKS)
        TrainCapacity = Minus(TrainCapacity, table.GetCapacity(type, building->Level()));
    // Recomputed from the remaining buildings, so the slot must be empty by now or the demolished
    // one would count. With barracks of levels 7 and 4, removing the 7 leaves 4. Removing the last
    // one stores 0 and keeps the entry, so a requirement of level 1 fails.
    if (const auto highest = m_BuildingsMaxLevel.find(type); highest != m_BuildingsMaxLevel.end()) {
        std::int32_t remaining = 0;
        for (const auto& other : m_Buildings)
            if (other && other->Type() == type) remaining = std::max(remaining, other->Level());
        highest->second = remaining;
    }
}

std::shared_ptr<Building> Game::GetBuilding(std::int32_t tile) const {
    if (tile < 0 || static_cast<std::size_t>(tile) >= m_Buildings.size()) return nullptr;
    return m_Buildings[static_cast<std::size_t>(tile)];
}

// Gives the level of the first building of the type in tile order, not the highest one; for levels
// 2 and 9 on tiles 3 and 8 the answer is 2. No building gives 0.
std::int32_t Game::GetBuildingLevel(std::int32_t type) const {
    for (std::size_t tile = 0; tile < GameManager::kCityTiles; ++tile)
        if (const auto& building = m_Buildings[tile]; building && building->Type() == type)
            return building->Level();
    return 0;
}

std::int32_t Game::GetWatchtowerTileId() const {
    for (std::size_t tile = 0; tile < m_Buildings.size(); ++tile)
        if (m_Buildings[tile] && m_Buildings[tile]->Type() == BuildingsTypes::WATCHTOWER)
            return static_cast<std::int32_t>(tile);
    // Not 0, which is a valid tile.
    return -1;
}

bool Game::HasFarmBuildingBuilt() const {
    return std::any_of(m_Buildings.begin(), m_Buildings.end(), [](const auto& building) {
        return building && building->Type() == BuildingsTypes::FARM;
    });
}

bool Game::HasBarrackBuildingBuilt() const {
    return std::any_of(m_Buildings.begin(), m_Buildings.end(), [](const auto& building) {
        return building && building->Type() == BuildingsTypes::BARRACKS;
    });
}

// More than a query: when all three stored coordinates exist it also sets
// ClosestLowLevelMonsterPosition from them. With one missing it returns false and leaves the
// position untouched.
bool Game::HasMonsterSpawned() {
    using engine::Preferences;
    constexpr std::string_view kX = kOnboardingMonsterX;
    constexpr std::string_view kY = kOnboardingMonsterY;
    constexpr std::string_view kK = kOnboardingMonsterK;
    if (!Preferences::HasKey(kX) || !Preferences::HasKey(kY) || !Preferences::HasKey(kK))
        return false;
    ClosestLowLevelMonsterPosition = KingdomsHandler::GetGridPositionFromRealKingdom(
        Preferences::GetInt(kX), Preferences::GetInt(kY), Preferences::GetInt(kK));
    return true;
}

// Checks buildings, resources, items and, for the gold mine, the Facebook login; the first
// shortfall ends it. Nothing is spent or changed.
bool Game::areConstructionRequirementsMet(std::int32_t type, std::int32_t level) const {
    // Without loaded requirements just the login condition of the gold mine remains, and other
    // kinds pass.
    if (!Requirements)
        return type != BuildingsTypes::GOLD_MINE || AccountManager::IsFbAuthentificated();
    using Type = Requirements::RequirementType;
    const JsonPairs buildings = Requirements->getBuildingsNeeded(Type::Construction, type, level);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const auto highest = m_BuildingsMaxLevel.find(KeyId(buildings[i].key));
        // A type never placed has no entry and fails at once, whatever level is asked.
        if (highest == m_BuildingsMaxLevel.end() || highest->second < Needed(buildings[i]))
            return false;
    }
    const JsonPairs resources = Requirements->getResourcesNeeded(Type::Construction, type, level);
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const auto resource = getResource(KeyId(resources[i].key));
        const std::int64_t needed = Needed(resources[i]);
        const std::uint64_t owned = resource ? resource->Amount() : 0;
        // The sign is tested before the cast, because a negative need would turn into a huge
        // unsigned number and fail. A need of 500 with 499 owned fails; a need of 0 passes even
        // without a resource record.
        if (needed > 0 && owned < static_cast<std::uint64_t>(needed)) return false;
    }
    if (const engine::Json* items = Requirements->GetItemsNeeded(Type::Construction, type, level);
        items && items->IsArray()) {
        for (const engine::Json& item : items->Elements()) {
            // Malformed entries are skipped and do not block the construction.
            if (!item.IsObject()) continue;
            const std::string id = GetField<std::string>(item, "id");
            // Without an items handler the player counts as owning none.
            const auto owned = Items ? Items->GetItemsNoOwned(id) : 0;
            if (owned < GetField<std::int32_t>(item, "amount")) return false;
        }
    }
    return type != BuildingsTypes::GOLD_MINE || AccountManager::IsFbAuthentificated();
}

// Lists what is needed without comparing it to what the player has; items and the gold mine's
// login are not mentioned. Without requirements the heading stands alone.
std::string Game::getRequirementsLabel(std::int32_t type, std::int32_t level) const {
    std::string label = "Requirements\n";
    if (!Requirements) return label;
    using Type = Requirements::RequirementType;
    // An id outside the name list gives an empty name, so the line then reads " level 5 needed."
    // and nothing is indexed out of range.
    const auto nameOf = [](const auto& names, std::int32_t id) -> std::string_view {
        return id >= 0 && static_cast<std::size_t>(id) < names.size()
                   ? std::string_view(names[static_cast<std::size_t>(id)])
                   : std::string_view();
    };
    const JsonPairs buildings = Requirements->getBuildingsNeeded(Type::Construction, type, level);
    for (std::size_t i = 0; i < buildings.size(); ++i)
        label += fmt::format("{} level {} needed.\n",
                             nameOf(BuildingsTypes::names(), KeyId(buildings[i].key)),
                             Needed(buildings[i]));
    const JsonPairs resources = Requirements->getResourcesNeeded(Type::Construction, type, level);
    for (std::size_t i = 0; i < resources.size(); ++i)
        label += fmt::format("{} needed: {}.\n",
                             nameOf(ResourcesTypes::names(), KeyId(resources[i].key)),
                             Needed(resources[i]));
    return label;
}

}  // namespace zolt
