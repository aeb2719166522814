// The hub's city and hero-upgrade operations: installing construction timers, drawing a city
// tile, the player's own help entries and the two hero upgrade timers.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "services/AppsFlyerManager.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

// Installs the timer in the slot for its Index, records its tile as being built on, then draws the
// building where the tile and type allow. Each check further down only skips the drawing: by then
// the timer is installed and the tile recorded. Off the main thread, or with a null timer, nothing
// changes.
void GameManager::SetUpgradeTimer(std::shared_ptr<UpgradeBuildingTimer> timer) {
    if (!Game::OnMainThread("GameManager.SetUpgradeTimer")) return;
    if (!timer) {
        Log::Warning("GameManager.SetUpgradeTimer: no timer; nothing installed");
        return;
    }
    Game& game = Game::Instance();
    auto& slot = game.BuildingTimers[timer->Index()];
    // The slot holds one timer, so the one already there is expired before its pointer is
    // overwritten.
    if (slot) slot->ExpireTimer();
    slot = timer;
    const int tile = timer->TileId();
    currentlyBuildingTileId.push_back(tile);
    // This test has to come before the range check, which would otherwise log a warning for a
    // timer that has no city tile. Any other negative tile becomes a huge number in the cast and
    // ends up in the out-of-range branch.
    if (tile == UpgradeBuildingTimer::kNoCityTile) {
        // Logged when the timer was read.
    } else if (static_cast<std::size_t>(tile) >= buildingTiles.size()) {
        Log::Warning(
            "GameManager.SetUpgradeTimer: tile {} is beyond the city's {} tiles; the "
            "builder is busy but no tile shows it",
            tile, buildingTiles.size());
    } else if (!BuildingFactory::IsBuildingType(timer->TypeId())) {
        // A stand-in castle would set the march size from the timer's level.
        Log::Warning(
            "GameManager.SetUpgradeTimer: type {} is none of the city's kinds; the builder is "
            "busy but tile {} shows nothing new",
            timer->TypeId(), tile);
    } else {
        auto building = BuildingFactory::make(timer->TypeId(), tile);
        building->SetLevel(timer->Level());
        auto& view = buildingTiles[static_cast<std::size_t>(tile)];
        // Only an empty place takes the new object. A tile that already has a building keeps it in
        // buildingTiles, while the new object, set to the timer's level, is the one passed on for
        // drawing.
        if (!view) view = building;
        SetBuildingTile(building, tile, /*isFinished=*/false, /*force=*/false);
    }
    // Reached from all four branches, so the timer is displayed even when no tile was drawn.
    if (CityViewHooks::DisplayTimer) CityViewHooks::DisplayTimer(timer);
}

namespace {

// The castle's level, once per level and device, to the attribution service.
void ReportCastleLevel(const Building& building) {
    constexpr std::int32_t kCastleType = 1;
    constexpr std::string_view kLastLevelKey = "lastLevelUpCastle";
    if (building.Type() != kCastleType) return;
    // HasKey tells a level that was never stored from a stored one. With 7 stored, a castle at
    // level 7 returns here, while level 8 stores 8 and is sent.
    if (engine::Preferences::HasKey(kLastLevelKey) &&
        engine::Preferences::GetInt(kLastLevelKey) == building.Level())
        return;
    engine::Preferences::SetInt(kLastLevelKey, building.Level());
    AppsFlyerManager::TrackCastleLevelUp(building.Level());
}

}  // namespace

void GameManager::SetBuildingTile(const std::shared_ptr<Building>& building, int tileId,
                                  bool isFinished, bool force) {
    if (!building) return;
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (tileId < 0 || static_cast<std::size_t>(tileId) >= kCityTiles) {
        Log::Warning(
            "GameManager.SetBuildingTile: tile {} is none of the city's {} tiles; "
            "nothing is drawn",
            tileId, kCityTiles);
        return;
    }
    // cityTiles can hold fewer entries than kCityTiles. Such a tile is left without a warning, and
    // before the castle level is reported.
    if (static_cast<std::size_t>(tileId) >= cityTiles.size()) return;
    // Comes before the object and hook checks, so a castle's level is reported even when there is
    // nothing to draw on.
    ReportCastleLevel(*building);
    engine::GameObject* tile = cityTiles[static_cast<std::size_t>(tileId)];
    if (!tile || !CityViewHooks::DrawBuildingTile) return;
    CityViewHooks::DrawBuildingTile(*tile, building, tileId, isFinished, force);
}

void GameManager::UpdateUserHelp(const UpgradeBuildingTimer& timer, const Json& data) {
    UpdateUserHelpEntry(timer.GetStringType(), data, timer.TypeId(), timer.Level());
}

// Raises the view event only when the merge wrote something; a refused or skipped entry leaves the
// view alone.
void GameManager::UpdateUserHelpEntry(std::string_view type, const Json& data,
                                      std::optional<std::int32_t> what,
                                      std::optional<std::int32_t> level) {
    if (MergeUserHelpEntry(type, data, what, level)) UpdateHelpRequestsView.Raise();
}

// Finds the player's entry by owner and type, then updates its counts or adds a new one. Returns
// true whenever an entry was written, even if the counts are the same as before.
bool GameManager::MergeUserHelpEntry(std::string_view type, const Json& data,
                                     std::optional<std::int32_t> what,
                                     std::optional<std::int32_t> level) {
    if (!Game::OnMainThread("GameManager.UpdateUserHelp")) return false;
    Game& game = Game::Instance();
    if (!game.User) {
        Log::Warning("help entry \"{}\": no player record yet; the entry is unchanged", type);
        return false;
    }
    const std::int32_t userId = game.User->Id();
    // Missing fields count as one request and no help received, so data with neither still creates
    // an entry with 1 and 0.
    const std::int32_t requested = GetField<std::int32_t>(data, "helps_requested", 1);
    const std::int32_t received = GetField<std::int32_t>(data, "helps_received", 0);

    Json& entries = game.UserHelpRequests;
    if (!entries.IsArray()) entries = Json::Array();
    Json* match = nullptr;
    for (Json& entry : entries.Elements()) {
        const Json* owner = entry.Find("userId");
        const Json* kind = entry.Find("type");
        if (!owner || !kind) continue;
        const auto ownerId = ConvertJson::ToInt32(*owner);
        // The id is compared as a number because entries built below store it as text; one that
        // does not convert is passed over.
        if (!ownerId.ok() || ownerId.value != userId) continue;
        if (kind->Text() != type) continue;
        match = &entry;
        break;
    }
    if (match) {
        // Only the counts change on a match; the entry's name, what and level stay as they were.
        match->Set("helps_requested", Json::String(std::to_string(requested)));
        match->Set("helps_received", Json::String(std::to_string(received)));
    } else {
        // Zero counts never create an entry, but they do overwrite an existing one: 2 and 1 become
        // 0 and 0, and the entry stays in the list.
        if (requested == 0 && received == 0) return false;
        Json entry = Json::Object();
        entry.Set("helps_requested", Json::String(std::to_string(requested)));
        entry.Set("helps_received", Json::String(std::to_string(received)));
        entry.Set("playerName", Json::String(game.User->Name().value_or(std::string())));
        entry.Set("type", Json::String(std::string(type)));
        entry.Set("userId", Json::String(std::to_string(userId)));
        if (what) entry.Set("what", Json::String(std::to_string(*what)));
        if (level) entry.Set("level", Json::String(std::to_string(*level)));
        game.AddUserHelpRequest(std::move(entry));
    }
    return true;
}

// Stores and displays the timer first, then marks the piece being upgraded. Without a supplies
// state only the marking is skipped, and the timer stays in place.
void GameManager::setUpgradeSuppliesTimer(std::shared_ptr<UpgradeHeroSuppliesTimer> upgradeTimer) {
    if (!Game::OnMainThread("GameManager.setUpgradeSuppliesTimer")) return;
    if (!upgradeTimer) {
        Log::Warning("GameManager.setUpgradeSuppliesTimer: no timer; nothing stored");
        return;
    }
    Game& game = Game::Instance();
    game.UpgradeSuppliesTimer = upgradeTimer;
    if (CityViewHooks::DisplayTimer) CityViewHooks::DisplayTimer(upgradeTimer);
    if (!game.HeroCurrentSupplies) {
        Log::Warning(
            "GameManager.setUpgradeSuppliesTimer: no supplies state; the piece being "
            "upgraded is not marked");
        return;
    }
    // The marker is a fresh state built from the timer's own id and level, and it replaces any
    // earlier UpgradingItem.
    auto piece = std::make_shared<SuppliesItemState>();
    piece->Init(upgradeTimer->SuppliesId, upgradeTimer->Level, 1, 0, -1);
    game.HeroCurrentSupplies->UpgradingItem = std::move(piece);
}

// Stores and displays the timer like the supplies version, but marks no piece as being upgraded.
void GameManager::SetUpgradeEquipmentTimer(
    std::shared_ptr<UpgradeHeroEquipmentTimer> upgradeTimer) {
    if (!Game::OnMainThread("GameManager.SetUpgradeEquipmentTimer")) return;
    if (!upgradeTimer) {
        Log::Warning("GameManager.SetUpgradeEquipmentTimer: no timer; nothing stored");
        return;
    }
    Game::Instance().UpgradeEquipmentTimer = upgradeTimer;
    if (CityViewHooks::DisplayTimer) CityViewHooks::DisplayTimer(upgradeTimer);
}

}  // namespace zolt
