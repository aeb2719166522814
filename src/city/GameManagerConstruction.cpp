// The hub's construction actions on the active tile: start a construction or upgrade, finish the
// next level at once, demolish, and the free speed-up of a running timer. Each is a routine on
// the hub: block, one request, the reply applied, unblock. A reply code of 0 means the request
// never reached the server (or its connection closed), so it changes nothing.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/ConstructionSupport.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "data/ActionExtensions.h"
#include "data/BuildingsTypes.h"
#include "data/InstantBuildCosts.h"
#include "data/Requirements.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/MetricsManagerHandler.h"
#include "services/SoundManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::Json;
using engine::Log;

// A reply the server gave with a code it counts as done: neither refused (500) nor never
// answered (0).
bool Accepted(const Response& response) {
    // Wider than a test for OK: any other code the server sends passes too. Demolish and
    // FreeSpeedUp use this, while StartConstruction insists on OK.
    return response.Code != 0 && response.Code != Response::FAIL;
}

// Returns the slot itself, so assigning to the result changes what the view holds. There is no
// range check here; the routines that use it test the tile with IsCityTile first.
std::shared_ptr<Building>& ViewSlot(int tile) {
    return GameManager::buildingTiles[static_cast<std::size_t>(tile)];
}

// Serves both a new building and an upgrade, as the request carries only tile, type and builder
// slot. The reply's timer tells which it was.
engine::Routine StartConstruction(std::int32_t type) {
    Response response;
    GameManager::BlockUI();
    // Copied before the wait, because the player may have made another tile active by the time the
    // reply arrives. The later steps must use this copy.
    const int tile = GameManager::activeTileId;
    Game& game = Game::Instance();
    const std::int32_t slot = game.GetFreeBuilder();
    // Leaving early has to unblock as well, or the interface would stay locked with no request
    // under way.
    if (slot == 0 || !construction::IsCityTile(tile, "CreateBuilding")) {
        GameManager::UnBlockUI();
        co_return;
    }
    co_await RequestManager::Instance().CreateBuilding(response, tile, type, slot);

    // Only the kind's properties of this one are read; it stands on no tile.
    const auto kind = BuildingFactory::make(type, -1);
    // Looked up after the reply, so the logged level is the one the tile holds then; an empty tile
    // is logged as level 0.
    const auto& current = ViewSlot(tile);
    MetricsManagerHandler::Log_StartBuild(std::string(kind->StringId()),
                                          fmt::format("Level {}", current ? current->Level() : 0));
    if (response.Code == Response::OK) {
        construction::CloseAllWindows();
        // An OK reply without a timer object still closes the windows and sets the presence flag;
        // just the timer steps are skipped.
        const Json* node = response.Message ? response.Message->Find("upgradeTimer") : nullptr;
        if (node && node->IsObject()) {
            auto timer = std::make_shared<UpgradeBuildingTimer>(*node, slot);
            GameManager::SetUpgradeTimer(timer);
            // A new building shows its kind at level 0 under the scaffold; a timer that names
            // no tile shows nothing anywhere.
            if (timer->Level() == 1 && timer->TileId() != UpgradeBuildingTimer::kNoCityTile)
                GameManager::SetBuildingTile(kind, tile, /*isFinished=*/true, /*force=*/true);
        }
        // Asked anew after the timer was handed over: 0 now means that this construction took the
        // last free builder.
        if (game.GetFreeBuilder() == 0)
            ActionExtensions::Fire(CityViewHooks::DestroyBuildingAvailable);
        game.SetPresenceFlag(type, true);
    }
    GameManager::UnBlockUI();
}

// Unlike a timed construction, this takes no builder slot. The new level is worked out here, not
// read from the reply.
engine::Routine FinishAtOnce(GameManager& hub, std::int32_t type) {
    GameManager::BlockUI();
    Response response;
    const int tile = GameManager::activeTileId;
    if (!construction::IsCityTile(tile, "InstantBuild")) {
        GameManager::UnBlockUI();
        co_return;
    }
    Game& game = Game::Instance();
    const auto& current = ViewSlot(tile);
    // An empty tile gives level 1 and a building at level 4 gives 5. This value goes into the
    // request and later onto the new building, so it must be fixed before the wait.
    const std::int32_t level = current ? current->Level() + 1 : 1;
    const std::int32_t original =
        game.Requirements ? game.Requirements->getTimeNeeded(
                                Requirements::RequirementType::Construction, type, level)
                          : 0;
    // The time after bonuses is sent with the request and reused below to look up the logged gold,
    // so both rest on the same figure. Without loaded requirements the starting time is 0.
    const std::int32_t realTime = game.Bonuses.GetNewConstructionRealTime(original);
    co_await RequestManager::Instance().InstantBuild(response, tile, type, level, realTime);

    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayCompleteActionSound();
    // The presence of "building" in the reply decides, not the code, and its contents are not
    // read: the building is made afresh from type, tile and level.
    if (response.Message && response.Message->Has("building")) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        // The view's slot is filled here and Game's own record further down by AddBuilding. Both
        // must receive the same object, since other code reads one or the other.
        ViewSlot(tile) = building;
        construction::AfterCompletion(hub, *building);
        const std::int32_t gold =
            game.InstantBuildCosts ? game.InstantBuildCosts->getGoldNeeded(realTime) : 0;
        MetricsManagerHandler::Log_InstantBuild(std::string(building->StringId()),
                                                fmt::format("Level {}", level), gold);
        game.AddBuilding(building);
        GameManager::SetBuildingTile(building, tile, /*isFinished=*/true, /*force=*/false);
        construction::ShowCompleted(*building);
        construction::CloseAllWindows();
        ActionExtensions::Fire(CityViewHooks::SetBuildingAvailable);
    }
    GameManager::UnBlockUI();
}

engine::Routine Demolish() {
    GameManager::BlockUI();
    Response response;
    const int tile = GameManager::activeTileId;
    if (!construction::IsCityTile(tile, "InstantDemolish")) {
        GameManager::UnBlockUI();
        co_return;
    }
    Game& game = Game::Instance();
    // Must come before the demolish request, while the embassy still stands. The wait covers the
    // whole send-home, including its extra frame.
    if (const auto building = game.GetBuilding(tile);
        building && building->Type() == BuildingsTypes::EMBASSY)
        co_await GameManager::ISendReinforcementsHome();  // the demolish goes on whatever it got
    co_await RequestManager::Instance().InstantDemolish(tile, response);

    if (Accepted(response)) {
        // The type is looked up before DemolishBuilding gives up the tile; afterwards there would
        // be no building to recognise as a watchtower.
        if (const auto building = game.GetBuilding(tile);
            building && building->Type() == BuildingsTypes::WATCHTOWER)
            ActionExtensions::Fire(SocialHooks::ShowIncomingMarchButton, false);
        game.DemolishBuilding(tile);
        // Game's record and the view's slot are cleared together, so that searches over
        // buildingTiles see the tile as free. The scene object is told last, if there is one.
        ViewSlot(tile) = nullptr;
        if (static_cast<std::size_t>(tile) < GameManager::cityTiles.size())
            if (engine::GameObject* object = GameManager::cityTiles[static_cast<std::size_t>(tile)])
                ActionExtensions::Fire(CityViewHooks::SetTileEmpty, *object);
        MetricsManagerHandler::Log_ActionCityView({"Demolish", "Instant Demolish OK button"});
        construction::CloseAllWindows();
    } else {
        Log::Warning("GameManager.InstantDemolish: the server answered {}; tile {} is kept",
                     RequestManager::CodeName(response.Code), tile);
    }
    GameManager::UnBlockUI();
}

// The timer is taken by value, so the routine shares ownership and the timer outlives the wait
// even if the game drops it meanwhile.
engine::Routine FreeSpeedUp(GameManager& hub, std::shared_ptr<QueueTimer> timer) {
    Response response;
    GameManager::BlockUI();
    RequestManager& requests = RequestManager::Instance();
    // The timer's real class picks the request: a construction timer names its index, as several
    // may run at once, and any other kind uses the general request without one.
    if (const auto* construction = dynamic_cast<const UpgradeBuildingTimer*>(timer.get()))
        co_await requests.UseFreeSpeedUpUpgrade(response, construction->Index());
    else
        co_await requests.UseFreeSpeedUp(response);
    if (Accepted(response)) {
        const UIWindows* windows = hub.uiWindows;
        UIWindow::Panel* details = windows ? windows->buildingDetails.get() : nullptr;
        // Windows are closed only if the building details are still in front, so a window the
        // player opened during the wait stays.
        if (details && UIWindow::current() == details) construction::CloseAllWindows();
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::CreateBuilding(std::int32_t type) {
    StartRoutine(StartConstruction(type));
}

void GameManager::InstantBuild(std::int32_t type) {
    StartRoutine(FinishAtOnce(*this, type));
}

void GameManager::InstantDemolish() {
    StartRoutine(Demolish());
}

void GameManager::UseFreeSpeedUp(std::shared_ptr<QueueTimer> timer) {
    // Needed before the routine starts: a null pointer would fail the cast there and be sent as a
    // general speed-up.
    if (!timer) {
        Log::Warning("GameManager.UseFreeSpeedUp: no timer; nothing sent");
        return;
    }
    StartRoutine(FreeSpeedUp(*this, std::move(timer)));
}

}  // namespace zolt
