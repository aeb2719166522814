// The city's timer pushes: the construction refresh and finish of each builder slot, and the
// routes of research (handled in ResearchPushes.cpp), training and healing, whose handlers are
// the slots of their features.
//
// A push applies its model changes when it arrives (the timer's time and the help entry; the
// freed builder, the finished building in its view slot and in the model, the resource); its
// window part runs as one task, kept per builder slot when the queue refuses it, so a full
// queue loses neither a finished building nor its drawing.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/ConstructionSupport.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "core/Resource.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zolt {

namespace {

using engine::Json;
using engine::Log;

std::shared_ptr<UpgradeBuildingTimer> SlotTimer(std::int32_t slot) {
    const auto& timers = Game::Instance().BuildingTimers;
    const auto found = timers.find(slot);
    return found == timers.end() ? nullptr : found->second;
}

void RefreshSlot(std::string_view route, std::int32_t slot, const Json& message) {
    if (!push::Message(route, message)) return;
    GameManager::OnRefreshTimerUpdate(SlotTimer(slot), message);
}

void FinishSlot(GameManager& hub, std::string_view route, std::int32_t slot, const Json& message) {
    if (!push::Message(route, message)) return;
    hub.OnFinishUpgradeTimer(SlotTimer(slot), message);
}

void Forward(std::string_view route, const std::function<void(const Json&)>& handler,
             const Json& message) {
    if (!handler) {
        Log::Warning("Push {} dropped: its handler is not built yet", route);
        return;
    }
    handler(message);
}

// The finished building of a timer, put in the tile's view slot and the model; null when the
// timer's kind is none of the seventeen or its tile has no view slot (or an empty one).
std::shared_ptr<Building> CompleteBuilding(const UpgradeBuildingTimer& timer) {
    const int tile = timer.TileId();
    if (!BuildingFactory::IsBuildingType(timer.TypeId())) {
        Log::Warning(
            "Construction of type {} on tile {} finished; the city has no such kind, so "
            "the tile stays as it was",
            timer.TypeId(), tile);
        return nullptr;
    }
    if (static_cast<std::size_t>(tile) >= GameManager::kCityTiles) {
        Log::Warning("Construction on tile {} finished; the city has no such tile", tile);
        return nullptr;
    }
    auto& view = GameManager::buildingTiles[static_cast<std::size_t>(tile)];
    if (!view) return nullptr;
    auto building = BuildingFactory::make(timer.TypeId(), tile);
    building->SetLevel(timer.Level());
    view = building;
    Game::Instance().AddBuilding(building);
    return building;
}

// The finish's resource into the model; a resources message still waiting for the top bar is
// older, so it no longer carries that type.
void StoreResource(GameManager& hub, std::string_view route, const Json& message) {
    const Json* node = message.Find("resource");
    if (!node || node->IsNull()) return;
    if (!Resource::StoreConstructionResource(message)) {
        Log::Warning("Push {}: \"resource\" is not a resource record; none stored", route);
        return;
    }
    hub.pendingResources_.erase(std::to_string(Resource(*node).Type()));
}

// The window part of a finished construction.
void ShowFinished(const std::shared_ptr<Building>& building) {
    GameManager::UnBlockUI();
    if (!building) return;
    const int tile = building->Tile();
    GameManager::SetBuildingTile(building, tile, /*isFinished=*/true, /*force=*/false);
    construction::ShowCompleted(*building);
    if (static_cast<std::size_t>(tile) < GameManager::cityTiles.size())
        if (engine::GameObject* object = GameManager::cityTiles[static_cast<std::size_t>(tile)])
            ActionExtensions::Fire(CityViewHooks::SetFreeButton, *object, false);
    if (GameManager* hub = GameManager::Instance()) construction::AfterCompletion(*hub, *building);
}

}  // namespace

const std::vector<GameManager::PushRoute>& GameManager::TimerPushRoutes() {
    static const std::vector<PushRoute> routes = {
        {"onRefreshUpgradeTimer", &GameManager::OnRefreshUpgradeTimer},
        {"onUpgradeTimerFinished", &GameManager::OnUpgradeTimerFinished},
        {"onRefreshUpgrade2Timer", &GameManager::OnRefreshUpgrade2Timer},
        {"onUpgrade2TimerFinished", &GameManager::OnUpgrade2TimerFinished},
        {"onRefreshResearchTimer", &GameManager::OnRefreshResearchTimer},
        {"onFinishResearchTimer", &GameManager::OnFinishResearchTimer},
        {"onFinishTrainTimer", &GameManager::OnFinishTrainTimer},
        {"onRefreshTrainTimer", &GameManager::OnRefreshTrainTimer},
        {"onRefreshHealTroopsTimer", &GameManager::OnRefreshHealTroopsTimer},
        {"onFinishHealTroopsTimer", &GameManager::OnFinishHealTroopsTimer},
    };
    return routes;
}

void GameManager::DefineGameEventDelegatesTimers() {
    push::Bind(TimerPushRoutes());
}

void GameManager::OnRefreshUpgradeTimer(const Json& message) {
    RefreshSlot("onRefreshUpgradeTimer", 1, message);
}
void GameManager::OnUpgradeTimerFinished(const Json& message) {
    FinishSlot(*this, "onUpgradeTimerFinished", 1, message);
}
void GameManager::OnRefreshUpgrade2Timer(const Json& message) {
    RefreshSlot("onRefreshUpgrade2Timer", 2, message);
}
void GameManager::OnUpgrade2TimerFinished(const Json& message) {
    FinishSlot(*this, "onUpgrade2TimerFinished", 2, message);
}
void GameManager::OnFinishTrainTimer(const Json& message) {
    Forward("onFinishTrainTimer", PushHooks::OnFinishTrainTimer, message);
}
void GameManager::OnRefreshTrainTimer(const Json& message) {
    Forward("onRefreshTrainTimer", PushHooks::OnRefreshTrainTimer, message);
}
void GameManager::OnRefreshHealTroopsTimer(const Json& message) {
    Forward("onRefreshHealTroopsTimer", PushHooks::OnRefreshHealTroopsTimer, message);
}
void GameManager::OnFinishHealTroopsTimer(const Json& message) {
    Forward("onFinishHealTroopsTimer", PushHooks::OnFinishHealTroopsTimer, message);
}

void GameManager::OnRefreshTimerUpdate(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                       const Json& payload) {
    if (!timer) return;
    const auto timeLeft = GetField<std::int32_t>(payload, "time_left", 1);
    const auto realTime = GetField<std::int32_t>(payload, "real_time", 1);
    UpdateUserHelp(*timer, payload);
    timer->SetTimeLeft(timeLeft);
    timer->SetRealTime(realTime);
    if (timer->TimeLeft() <= 0) ScheduleTask([] { construction::CloseAllWindows(); });
}

void GameManager::OnFinishUpgradeTimer(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                       const Json& payload) {
    if (!timer) return;
    ActionExtensions::Fire(CityViewHooks::SetBuildingAvailable);
    const std::int32_t slot = timer->Index();
    Game::Instance().FreeUpgradeTimer(slot);
    const auto listed =
        std::find(currentlyBuildingTileId.begin(), currentlyBuildingTileId.end(), timer->TileId());
    if (listed != currentlyBuildingTileId.end()) currentlyBuildingTileId.erase(listed);
    std::shared_ptr<Building> building = CompleteBuilding(*timer);
    StoreResource(*this, slot == 2 ? "onUpgrade2TimerFinished" : "onUpgradeTimerFinished", payload);
    ScheduleRefresh(slot == 2 ? PushRefresh::BuildingFinished2 : PushRefresh::BuildingFinished1,
                    [building] { ShowFinished(building); });
}

}  // namespace zolt
