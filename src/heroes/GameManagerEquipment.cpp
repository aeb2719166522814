// The hub's hero equipment: the upgrade, equip and unequip routines, the equipment chest and the
// three equipment pushes.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHooks.h"
#include "heroes/HeroUpgradePush.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Creates the state on first use, so the routines and pushes below need no null check. `Game` owns
// the object; the routine below asks for it again after its wait instead of holding the reference
// across it.
HeroEquipmentState& Equipment() {
    auto& state = Game::Instance().HeroCurrentEquipment;
    if (!state) state = std::make_shared<HeroEquipmentState>();
    return *state;
}

// Settles an upgrade whose copies were already taken from the piece: an accepted reply makes that
// final, any other code returns them. The UI stays blocked from before the request until the reply
// has been handled.
engine::Routine UpgradeEquipmentRoutine(std::int32_t equipmentId) {
    Response response;
    GameManager::BlockUI();
    co_await RequestManager::Instance().UpgradeEquipment(response, equipmentId);
    // Looked up after the reply, since the list may have changed during the wait. It may be null,
    // and then only the piece's own bookkeeping is skipped.
    const auto piece = Equipment().FindItem(equipmentId);
    if (response.Code == Response::OK) {
        // `OnRefreshEquipmentTimer` drops its pushes while this is false; `OnFinishEquipmentTimer`
        // clears it again.
        GameManager::isEquipmentUpgradeInProgress = true;
        if (piece) piece->ConfirmUpgradeStart();
        const Json* timer =
            response.Message ? response.Message->Find("upgradeEquipmentTimer") : nullptr;
        // A reply without a timer object still counts as accepted; it just sets no timer here.
        if (timer && timer->IsObject())
            GameManager::SetUpgradeEquipmentTimer(
                std::make_shared<UpgradeHeroEquipmentTimer>(*timer));
    } else {
        // The copies taken when the player confirmed go back: the server kept them.
        if (piece) piece->CancelUpgradeStart();
        Log::Info("equipment upgrade of {} refused (code {})", equipmentId, response.Code);
    }
    GameManager::UnBlockUI();
}

// The equip and unequip: the reply only tells whether the edit stands.
engine::Routine WearRoutine(bool equip, std::int32_t equipmentId, std::int32_t slotId,
                            std::function<void()> onRefused) {
    // The parameters are taken by value because the coroutine outlives the call that started it:
    // its frame keeps its own copy of the callback across the wait, where a reference could
    // dangle.
    Response response;
    GameManager::BlockUI();
    if (equip)
        co_await RequestManager::Instance().EquipEquipment(response, equipmentId, slotId);
    else
        co_await RequestManager::Instance().UnequipEquipment(response, equipmentId, slotId);
    if (response.Code != Response::OK) {
        Log::Info("equipment {} of {} in slot {} refused (code {}); the worn set is put back",
                  equip ? "equip" : "unequip", equipmentId, slotId, response.Code);
        // The callback may be empty, and calling an empty `std::function` throws. It runs before
        // the UI is unblocked, so the edit is undone before that block is lifted.
        if (onRefused) onRefused();
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::UpgradeEquipment(std::int32_t equipmentType) {
    StartRoutine(UpgradeEquipmentRoutine(equipmentType));
}

void GameManager::EquipEquipment(std::int32_t equipmentType, std::int32_t slotId,
                                 std::function<void()> onRefused) {
    StartRoutine(WearRoutine(true, equipmentType, slotId, std::move(onRefused)));
}

void GameManager::UnequipEquipment(std::int32_t equipmentType, std::int32_t slotId,
                                   std::function<void()> onRefused) {
    StartRoutine(WearRoutine(false, equipmentType, slotId, std::move(onRefused)));
}

void GameManager::EquipmentChestOpened(const Json& data) {
    if (!Game::OnMainThread("GameManager.EquipmentChestOpened")) return;
    // Anything but an array ends here, before the owned pieces are touched or the modal is shown.
    if (!data.IsArray()) {
        Log::Warning("Equipment chest opened without its pieces ({}); nothing added",
                     push::KindName(data));
        return;
    }
    Log::Error("Equipment chest opened :{}", data.Write());
    // The same list feeds the state and the modal, so both work from the same pieces and amounts.
    const HeroHooks::EquipmentReceived received = heroes::ChestPieces<EquipmentItemDefinition>(
        data, Game::Instance().AvailableEquipmentItems, &EquipmentItemDefinition::EquipmentId,
        "Equipment");
    HeroEquipmentState& state = Equipment();
    for (const auto& [definition, amount] : received)
        state.UpdateEquipmentState(definition.get(), amount, 1);
    // Called after the state has taken the pieces, so whatever the hook reads from it is already
    // up to date. The hook may be unset.
    if (HeroHooks::ShowEquipmentItemsReceived) HeroHooks::ShowEquipmentItemsReceived(received);
}

// ===== Pushes

const std::vector<GameManager::PushRoute>& GameManager::HeroEquipmentPushRoutes() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<PushRoute> routes = {
        {"onRefreshEquipment", &GameManager::OnRefreshEquipment},
        {"onRefreshEquipmentTimer", &GameManager::OnRefreshEquipmentTimer},
        {"onFinishEquipmentTimer", &GameManager::OnFinishEquipmentTimer},
    };
    return routes;
}

void GameManager::DefineGameEventDelegatesHeroEquipment() {
    push::Bind(HeroEquipmentPushRoutes());
}

// `items` is the total held, not a gain: a push with 4 for a piece that holds 6 leaves 4.
void GameManager::OnRefreshEquipment(const Json& message) {
    if (!push::Message("onRefreshEquipment", message)) return;
    const auto id = GetField<std::int32_t>(message, "id");
    const auto items = GetField<std::int32_t>(message, "items");
    const auto slotId = GetField<std::int32_t>(message, "slotId", 1);
    // Zero is dropped without a log line, and a listed piece keeps its count.
    if (items == 0) return;
    if (items < 0) {
        Log::Warning("Push onRefreshEquipment: piece {} with {} copies; skipped", id, items);
        return;
    }
    HeroEquipmentState& state = Equipment();
    auto piece = state.FindItem(id);
    // A piece not yet listed starts at level 1 and unworn. The pushed slot is used only here; a
    // listed piece keeps its own.
    if (!piece) {
        piece = std::make_shared<EquipmentItemState>();
        piece->Init(id, 1, items, false, slotId);
        state.CurrentEquipmentItems.push_back(piece);
    }
    // For a listed piece this also forgets copies taken by an upgrade still awaiting its reply, so
    // a later refusal adds nothing on top of the pushed count.
    piece->UpdateOwnedItems(items);
}

void GameManager::OnRefreshEquipmentTimer(const Json& message) {
    if (!push::Message("onRefreshEquipmentTimer", message)) return;
    if (!isEquipmentUpgradeInProgress) return;
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    // The held timer may be null, in which case the level is passed as an empty optional.
    heroes::RefreshHeroTimer(*this, "upgradeEquipment", timer.get(),
                             timer ? std::optional<std::int32_t>(timer->Level) : std::nullopt,
                             message);
}

// Ends the running upgrade. The message is not read: which piece rises, and the level announced,
// come from the timer held in `Game`.
void GameManager::OnFinishEquipmentTimer(const Json& /*message*/) {
    // The flag and the UI block are released before the timer check, so they end even when no
    // timer is held.
    isEquipmentUpgradeInProgress = false;
    UnBlockUI();
    Game& game = Game::Instance();
    // Taking the timer out of `Game` makes a repeated push find none, so the level cannot rise
    // twice for one timer. The local pointer keeps it alive for the reads below.
    const auto timer = std::exchange(game.UpgradeEquipmentTimer, nullptr);
    if (!timer) {
        Log::Warning("onFinishEquipmentTimer while no timer is held; the upgrade is over");
        return;
    }
    // Stays empty when the catalogue has no row for the piece; the notice is still shown.
    std::string name;
    for (const auto& definition : game.AvailableEquipmentItems)
        if (definition && definition->EquipmentId == timer->EquipmentId) {
            name = definition->DisplayName();
            break;
        }
    if (const auto piece = Equipment().FindItem(timer->EquipmentId)) {
        // Must come before the next line, which stores the raised level: a piece going from 3 to 4
        // is entered as 4.
        piece->Upgrade();
        equipmentSkills[piece->EquipmentId] = static_cast<float>(piece->CurrentLevel);
    } else {
        Log::Warning("onFinishEquipmentTimer: piece {} is not owned; no level raised",
                     timer->EquipmentId);
    }
    timer->ExpireTimer();
    std::string text = ScriptLocalization::Replace(
        ScriptLocalization::EquipmentUpgradedNotificationDescription(), "{ITEM_NAME}", name);
    // Uses the timer's level, not the piece's, so the text is complete even when the piece is not
    // owned.
    text = ScriptLocalization::Replace(std::move(text), "{LEVEL}", std::to_string(timer->Level));
    // The text is moved into the task, which therefore does not depend on this function's locals.
    ScheduleTask([text = std::move(text)] {
        push::Toast(ScriptLocalization::EquipmentUpgradedNotificationTitle(), text,
                    "construction_icon");
    });
}

}  // namespace zolt
