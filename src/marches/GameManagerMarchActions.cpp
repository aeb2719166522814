// The hub's share of the player's marches: the selection the maps' touch handlers keep, the gate
// in front of the troop selection, and the starts and recalls of marches and gatherings.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "items/Booster.h"
#include "items/ItemMarchRecall.h"
#include "map/MapCacheResource.h"
#include "map/WorldTile.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchHooks.h"
#include "marches/MarchManager.h"
#include "marches/MarchStartToasts.h"
#include "marches/PeaceShieldBoosts.h"
#include "services/MetricsManagerHandler.h"
#include "services/SoundManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

using engine::Json;
using engine::Log;
using engine::Vector2;

namespace {

using Boosts = PeaceShieldBoosts::Boosts;

constexpr std::string_view kMaxMarchCapacityDescription = "MaxMarchCapacityReachedDescription";
constexpr int kRightToLeftLine = 40;

// Folds the view modes into the two sets of selections the hub keeps: the plain pointers for 2D
// and the ar-prefixed ones for both 3D and augmented reality.
enum class MapKind { Map2D, Map3D, None };

MapKind CurrentMap() {
    switch (GameManager::ViewMapMode) {
        case ViewMapMode::Normal2D:
            return MapKind::Map2D;
        case ViewMapMode::Normal3D:
        case ViewMapMode::AugmentedReality:
            return MapKind::Map3D;
    }
    return MapKind::None;
}

// What the map of the current view mode answers; `none` in a mode of neither map.
template <typename T, typename Of2D, typename Of3D>
T OfCurrentMap(T none, Of2D of2D, Of3D of3D) {
    // Only the chosen callable runs, so a selection left over on the other map is not read. T
    // comes from `none` alone and the callables' results convert to it, which lets a record
    // pointer be returned as a pointer to const.
    switch (CurrentMap()) {
        case MapKind::Map2D:
            return of2D();
        case MapKind::Map3D:
            return of3D();
        case MapKind::None:
            break;
    }
    return none;
}

// Takes the player's peace-shield boosts out of the model for a hostile kind of march (none for a
// fort rally) and hides the modals; hands back what it took.
Boosts DropPeaceShield(March::Type type, bool isRallyFort) {
    Boosts dropped;
    // A fort rally skips both the type check and the drop but still hides the modals. Any other
    // type that keeps the shield returns early and leaves the modals open.
    if (!isRallyFort) {
        if (!March::DropsPeaceShield(type)) return dropped;
        dropped = PeaceShieldBoosts::Drop();
    }
    UIModal::HideAll();
    return dropped;
}

// Takes its arguments by value because the routine is suspended during the request, while the
// caller has long returned. `dropped` holds the boosts already taken from the model, ready to be
// put back if the start fails.
engine::Routine IStartMarch(Json marchJson, March::Type type, Boosts dropped) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().StartMarch(std::move(marchJson), response);
    // Any code but OK counts as a failed start: the boosts go back first, then the toasts for this
    // type and reply text are fired. A reply without a message is looked up with an empty text.
    if (response.Code != Response::OK) {
        PeaceShieldBoosts::Restore(dropped, "March start");
        const std::string message = response.Message ? response.Message->Write() : std::string();
        for (const MarchStartToast& toast : MarchStartToasts::For(type, message))
            ActionExtensions::Fire(HubHooks::ShowNotification, toast.title, toast.text,
                                   std::string(MarchStartToasts::kIcon));
    }
    // Success and failure both pass through here, so the interface stays blocked for one more
    // frame after the reply in either case.
    co_await engine::NextFrame();
    GameManager::UnBlockUI();
}

// Holding the item by shared pointer keeps it alive while the request is waiting. It is
// dereferenced without a test, so the caller must pass a non-null item, as StartMarchRecall does.
engine::Routine IStartMarchRecall(std::shared_ptr<ItemMarchRecall> item, std::uint64_t marchId,
                                  bool getAndUse) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().UseItemMarchRecall(response, *item, marchId, getAndUse);
    // Not sent (0) or refused (500): the march goes on.
    if (response.Code != 0 && response.Code != Response::FAIL)
        MetricsManagerHandler::Log_ActionCityView({"March Recall", "March Recall Started"});
    GameManager::UnBlockUI();
}

// The reply code is not examined; a refused recall ends like an accepted one, with the interface
// unblocked.
engine::Routine IStartGatheringRecall(std::uint64_t gatheringId) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().StartGatheringRecall(gatheringId, response);
    GameManager::UnBlockUI();
}

}  // namespace

// Null can mean no selected tile, a tile without a record, an unset 3D hook or a view mode of
// neither map, so callers cannot tell these apart.
std::shared_ptr<MapCacheResource> GameManager::GetActiveTileCacheResource() const {
    return OfCurrentMap(
        std::shared_ptr<MapCacheResource>(),
        [this] { return activeKingdomTile ? activeKingdomTile->cacheResource : nullptr; },
        [this] {
            return arActiveKingdomTile && MarchHooks::TileCacheResource3D
                       ? MarchHooks::TileCacheResource3D(*arActiveKingdomTile)
                       : nullptr;
        });
}

// Answers (0, 0) when nothing is selected, which looks the same as a real tile there. StartScout
// therefore tests the selection itself before using this.
Vector2 GameManager::GetActiveTileGridPosition() const {
    return OfCurrentMap(
        Vector2{},
        [this] { return activeKingdomTile ? activeKingdomTile->GetGridPosition() : Vector2{}; },
        [this] {
            return arActiveKingdomTile && MarchHooks::TileGridPosition3D
                       ? MarchHooks::TileGridPosition3D(*arActiveKingdomTile)
                       : Vector2{};
        });
}

std::shared_ptr<const MarchCacheResource> GameManager::GetLastSelectedMarchCacheResource() const {
    return OfCurrentMap(
        std::shared_ptr<const MarchCacheResource>(),
        [this] { return lastSelectedMarch ? lastSelectedMarch->cacheResource : nullptr; },
        [this] {
            return arLastSelectedMarch && MarchHooks::MarchCacheResource3D
                       ? MarchHooks::MarchCacheResource3D(*arLastSelectedMarch)
                       : nullptr;
        });
}

// 0 also stands for no selected march, so it does not by itself mean that a march has arrived.
float GameManager::GetLastSelectedMarchTimeLeft() const {
    return OfCurrentMap(
        0.0f, [this] { return lastSelectedMarch ? lastSelectedMarch->TimeLeft() : 0.0f; },
        [this] {
            return arLastSelectedMarch && MarchHooks::MarchTimeLeft3D
                       ? MarchHooks::MarchTimeLeft3D(*arLastSelectedMarch)
                       : 0.0f;
        });
}

void GameManager::ShowSelectMarchTroopsWindow() {
    ShowSelectMarchTroopsWindow(March::Type::None, {}, 0, false, 0);
}

void GameManager::ShowSelectMarchTroopsWindowUIButton() {
    ShowSelectMarchTroopsWindow();
}

void GameManager::ShowSelectMarchTroopsWindow(March::Type marchType, Vector2 targetCoordinates,
                                              std::uint32_t maxTargetMarchSize, bool isFortRally,
                                              std::int32_t fortLevel) {
    // With no slot left the selection window is not requested and the capacity modal appears
    // instead. The count is taken only at this point; StartMarch does not repeat it.
    if (MarchManager::NrOfAvailableMarchesLeft() > 0) {
        ActionExtensions::Fire(MarchHooks::ShowSelectMarchTroops, marchType, targetCoordinates,
                               maxTargetMarchSize, isFortRally, fortLevel);
        return;
    }
    ShowGeneralModal(ScriptLocalization::MaxMarchCapacityReached(), "",
                     engine::LocalizationManager::Instance().GetTranslation(
                         kMaxMarchCapacityDescription, true, kRightToLeftLine),
                     true);
}

// Discards the boosts that were taken, so unlike StartMarch this path has nothing to restore
// later.
void GameManager::CheckForShield(March::Type type, bool isRallyFort) {
    DropPeaceShield(type, isRallyFort);
}

void GameManager::CheckForShield(March::Type type) {
    DropPeaceShield(type, false);
}

void GameManager::StartMarch(Vector2 coordFinished, March::Type type, float duration,
                             const Json& troopsJson, bool usedQueueMax, bool lordInMarch,
                             bool isRallyFort) {
    // The shield goes before the request is sent. The boosts travel with the routine, which is
    // what allows a failed start to give them back.
    Boosts dropped = DropPeaceShield(type, isRallyFort);
    Json body = Json::Object();
    // Anything but an object, such as a JSON null, is sent as an empty troop list. The clone
    // leaves the caller's JSON untouched when the body is moved on.
    body.Set("troops", troopsJson.IsObject() ? troopsJson.Clone() : Json::Object());
    body.Set("finishCoordinateX", Json::Number(coordFinished.x));
    body.Set("finishCoordinateY", Json::Number(coordFinished.y));
    body.Set("marchTime", Json::Number(duration));
    body.Set("type", Json::Number(static_cast<std::int32_t>(type)));
    // Flags are encoded differently: this one is always present as the text "True" or "False",
    // while useHero and onboarding are left out entirely when they do not apply.
    body.Set("usedAutoSelect", Json::String(usedQueueMax ? "True" : "False"));
    if (lordInMarch) body.Set("useHero", Json::Number(1));
    if (isOnboardingActive) body.Set("onboarding", Json::String("true"));
    MetricsManagerHandler::Log_ActionKingdomView(
        {"Troop Selector", "March " + std::string(March::TypeName(type))});
    StartRoutine(IStartMarch(std::move(body), type, std::move(dropped)));
}

void GameManager::StartScout(bool areCostsMet) {
    if (!areCostsMet) {
        ShowGeneralModal(ScriptLocalization::NotEnoughSilver(), "",
                         ScriptLocalization::NotEnoughSilverDescription(), false);
        return;
    }
    // Cleared ahead of StartMarch, whose shield step may call UIModal::HideAll.
    ExecuteAfterHideAll = QueueAction::None;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayScoutingSound();
    // Tests the pointer that belongs to the current map, so a tile still selected on the other map
    // does not count.
    const bool selected = CurrentMap() == MapKind::Map2D   ? bool(activeKingdomTile)
                          : CurrentMap() == MapKind::Map3D ? bool(arActiveKingdomTile)
                                                           : false;
    if (!selected) {
        Log::Warning("StartScout: no map tile selected; no scout sent");
        return;
    }
    // A scout uses the ordinary march start with an empty troop object and a march time of 0.
    StartMarch(GetActiveTileGridPosition(), March::Type::Scout, 0, Json::Object(), false, false,
               false);
}

// Does not go through DropPeaceShield: the shield and open modals are left alone, and the empty
// boosts passed below leave a failed start nothing to restore.
void GameManager::StartTradeMarch(Vector2 coordFinished, float duration,
                                  const Json& contentJson) {
    Json body = Json::Object();
    body.Set("resources", contentJson.Clone());
    body.Set("finishCoordinateX", Json::Number(coordFinished.x));
    body.Set("finishCoordinateY", Json::Number(coordFinished.y));
    body.Set("marchTime", Json::Number(duration));
    body.Set("type", Json::Number(static_cast<std::int32_t>(March::Type::Trade)));
    MetricsManagerHandler::Log_ActionKingdomView({"Resource Selector", "March Trade"});
    StartRoutine(IStartMarch(std::move(body), March::Type::Trade, {}));
}

void GameManager::StartMarchRecall(std::shared_ptr<ItemMarchRecall> item, std::uint64_t marchId,
                                   bool getAndUse) {
    // A null item ends the call before anything is sent, hidden or unblocked.
    if (!item) return;
    StartRoutine(IStartMarchRecall(std::move(item), marchId, getAndUse));
    // The recall waits for its reply without holding the interface.
    UIModal::HideAll();
    // Has to follow StartRoutine, because the routine's first step is to block the interface. The
    // routine unblocks once more when its reply has come.
    UnBlockUI();
}

// Unlike a march recall, this leaves the interface blocked until the reply and does not hide the
// modals.
void GameManager::StartGatheringRecall(std::uint64_t gatheringId) {
    StartRoutine(IStartGatheringRecall(gatheringId));
}

}  // namespace zolt
