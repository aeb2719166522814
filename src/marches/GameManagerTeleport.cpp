// The castle's teleport to the selected map tile: the tile's own teleport (kept shield, bought
// with gold when the player owns none) and the full teleport of the flow's last step and of the
// item use (forest shield, the new kingdom's landmarks and chat, the reload after a crossing
// during a kingdom-versus-kingdom event), with the beginner teleport's resource question.
//
// Both routines hold the blocker while the request is out. Only 500 and code 0 (not sent, or the
// connection closed) are refusals: an unsent teleport must not centre the map on a place the
// castle never reached, drop the shield or reload the game.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "items/ItemTeleport.h"
#include "map/AR/MapController.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/Landmark.h"
#include "map/MapHooks.h"
#include "map/WarZone.h"
#include "marches/PeaceShieldBoosts.h"
#include "quests/KvKGameEvent.h"
#include "services/AppsFlyerManager.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Log;
using engine::Vector2;

namespace {

constexpr float kReloadDelaySeconds = 3;
constexpr std::string_view kActiveMarches = "active marches";

bool IsMapMode(ViewMapMode mode) {
    return mode == ViewMapMode::Normal2D || mode == ViewMapMode::Normal3D ||
           mode == ViewMapMode::AugmentedReality;
}

std::int32_t CastleKingdom() {
    const User* user = Game::Instance().User.get();
    return user ? KingdomsHandler::GetRealKingdomId(user->GridPosition()) : 0;
}

// The first kingdom-versus-kingdom event of the model, or null.
const KvKGameEvent* RunningKvK() {
    for (const auto& event : Game::Instance().GameEvents)
        if (event && event->GameEventType == GameEvent::EventType::KVKEvent)
            if (const auto* kvk = dynamic_cast<const KvKGameEvent*>(event.get())) return kvk;
    return nullptr;
}

// The map that is shown centred on the destination; `retint` also redraws the tiles' tints for
// the castle's kingdom.
void CentreMap(Vector2 destination, bool retint) {
    if (GameManager::ViewMapMode == ViewMapMode::Normal2D) {
        if (KingdomGridHandler* grid = KingdomGridHandler::Instance()) {
            grid->CenterGridPosition(destination);
            if (retint) grid->UpdateTileTintsAfterTeleport();
        }
        return;
    }
    if (MapHooks::CenterGridPosition3D) {
        const Vector2 local = KingdomsHandler::GetKingdomDisplayGridPosition(destination);
        MapHooks::CenterGridPosition3D(static_cast<std::int32_t>(local.x),
                                       static_cast<std::int32_t>(local.y),
                                       KingdomsHandler::GetDisplayKingdomId(destination));
    }
    if (retint)
        if (AR::MapController* map = AR::MapController::Instance())
            map->UpdateTileTintsAfterTeleport();
}

// The own kingdom's four landmark slots for a kingdom the castle moved into: emptied first, so
// that a kingdom listing fewer keeps none of the old kingdom's.
void TakeKingdomLandmarks(std::int32_t realKingdom) {
    Game& game = Game::Instance();
    Game::KingdomLandmarks.fill(Landmark{});
    if (realKingdom < 0) return;
    const auto found = game.Landmarks.find(static_cast<std::uint32_t>(realKingdom));
    if (found == game.Landmarks.end()) return;
    const std::vector<Landmark>& list = found->second;
    std::copy_n(list.begin(), std::min(list.size(), Game::KingdomLandmarks.size()),
                Game::KingdomLandmarks.begin());
}

bool Refused(const Response& response) {
    return response.Code == Response::FAIL || response.Code == 0;
}

bool SaysActiveMarches(const Response& response) {
    if (response.Code != Response::FAIL || !response.Message) return false;
    const std::string text = GetField<std::string>(*response.Message, "errorMessage");
    return text.find(kActiveMarches) != std::string::npos;
}

engine::Routine ITileTeleport(GameManager& hub, std::shared_ptr<ItemTeleport> item,
                              Vector2 destination, bool buyAndUse) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().UseItemTeleport(response, item->Id, destination,
                                                        buyAndUse);
    if (Refused(response)) {
        Log::Warning("Teleport to ({}, {}) refused: {}", destination.x, destination.y,
                     RequestManager::CodeName(response.Code));
        if (SaysActiveMarches(response))
            hub.ShowGeneralModal(ScriptLocalization::Teleport(), {},
                                 ScriptLocalization::ActiveMarchesTeleportPopUp(), true);
        GameManager::UnBlockUI();
        co_return;
    }
    CentreMap(destination, /*retint=*/false);
    MetricsManagerHandler::Log_ActionCityView({"Teleport", "Teleport Started"});
    GameManager::UnBlockUI();
}

engine::Routine IFullTeleport(GameManager& hub, std::shared_ptr<ItemTeleport> item,
                              Vector2 destination) {
    GameManager::BlockUI();
    const std::int32_t kingdomBefore = CastleKingdom();
    const bool intoForest = PeaceShieldBoosts::IsActive() && WarZone::IsTileInForest(destination);
    const bool beginner = item->TeleportType() == ItemTeleport::Type::Beginner;
    if (beginner) AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::freeTeleport);
    Response response;
    co_await RequestManager::Instance().UseItemTeleport(response, item->Id, destination, false);
    if (Refused(response)) {
        Log::Warning("Teleport to ({}, {}) refused: {}", destination.x, destination.y,
                     RequestManager::CodeName(response.Code));
        GameManager::UnBlockUI();
        co_return;
    }
    Game& game = Game::Instance();
    if (intoForest) PeaceShieldBoosts::Drop();
    MetricsManagerHandler::Log_ActionCityView({"Teleport", "Teleport Started"});
    const std::int32_t kingdomNow = CastleKingdom();
    const bool kingdomChanged = kingdomNow != kingdomBefore;
    if (kingdomChanged) TakeKingdomLandmarks(kingdomNow);
    CentreMap(destination, /*retint=*/true);
    if (kingdomChanged && game.IsKingdomChatJoined) hub.JoinChannel("kingdomChannel");
    if (const KvKGameEvent* kvk = RunningKvK()) {
        const bool outside = kingdomNow != kvk->MyKingdom && kingdomNow != kvk->OtherKingdom;
        if (outside || beginner) {
            // The event's state belongs to the kingdom: the whole game is loaded again.
            Log::Info("Teleport into kingdom {} during a kingdom event: the game loads again in 3 s",
                      kingdomNow);
            hub.WaitForTeleportToFinish();
            co_return;
        }
    }
    GameManager::UnBlockUI();
}

engine::Routine IWaitForTeleportToFinish(GameManager& hub) {
    co_await engine::Seconds(kReloadDelaySeconds);
    hub.InitGame(std::nullopt, true);
}

engine::Routine IShowLimitResourcesConfirmationPopup(GameManager& hub,
                                                     std::shared_ptr<ItemTeleport> item) {
    co_await engine::EndOfFrame();
    UIGeneralModalWithConfirmation* dialog =
        hub.uiModals ? hub.uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) co_return;
    engine::Ref<UIGeneralModalWithConfirmation> asked(dialog);
    UIModal::Show(&dialog->gameObject(), 0);
    co_await engine::Seconds(0.1f);
    if (!asked) co_return;
    auto& localization = engine::LocalizationManager::Instance();
    std::string first = localization.GetTranslation("BeginnerTeleportResourcesErrorText1");
    const std::string amount = Utils::FormatNumber(Game::Instance().LimitJumpersResources);
    if (const auto at = first.find("{AMOUNT}"); at != std::string::npos)
        first.replace(at, std::string_view("{AMOUNT}").size(), amount);
    engine::Ref<GameManager> self(&hub);
    asked->SetValues(
        [self, item] {
            if (self) self->StartTeleport(item);
        },
        [asked] {
            if (asked) asked->CloseModal();
        },
        ScriptLocalization::BeginnerTeleportResourcesErrorTitle(),
        first + "\n\n" + localization.GetTranslation("BeginnerTeleportResourcesErrorText2"),
        // Shown again below over any other modal: the texts live through that one hiding.
        /*showFromSelf=*/true);
    asked->CustomizeButtons(ScriptLocalization::BeginnerTeleportResourcesErrorButtonContinue(),
                            ScriptLocalization::Cancel());
    UIModal::HideExistingAndShow(&asked->gameObject(), 0);
}

}  // namespace

void GameManager::StartTeleport(std::shared_ptr<ItemTeleport> itemTeleport, bool buyAndUse) {
    if (buyAndUse && itemTeleport && !CheckIfEnoughGoldAvailable(itemTeleport->GoldCost)) return;
    if (itemTeleport)
        StartRoutine(ITileTeleport(*this, std::move(itemTeleport), GetActiveTileGridPosition(),
                                   buyAndUse));
    UIModal::HideAll();
}

void GameManager::StartTeleport(std::shared_ptr<ItemTeleport> itemTeleport) {
    if (itemTeleport && IsMapMode(ViewMapMode))
        StartRoutine(IFullTeleport(*this, std::move(itemTeleport), GetActiveTileGridPosition()));
    UIModal::HideAll();
}

void GameManager::WaitForTeleportToFinish() {
    StartRoutine(IWaitForTeleportToFinish(*this));
}

void GameManager::ShowLimitResourcesConfirmationPopup(std::shared_ptr<ItemTeleport> itemTeleport) {
    StartRoutine(IShowLimitResourcesConfirmationPopup(*this, std::move(itemTeleport)));
}

}  // namespace zolt
