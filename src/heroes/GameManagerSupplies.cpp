// The hub's hero supplies: the equip, unequip and upgrade routines, the supplies chest and the
// three supplies pushes.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/HeroHooks.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/HeroUpgradePush.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/Booster.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// Creates the state on first use, so callers never meet null. The routines call this again after
// their wait instead of keeping the reference, which would dangle if the game root had been given
// another state meanwhile.
HeroSuppliesState& Supplies() {
    auto& state = Game::Instance().HeroCurrentSupplies;
    if (!state) state = std::make_shared<HeroSuppliesState>();
    return *state;
}

// The link between equip and unequip: slot 2 gives "suppliesSlot2", the boost is added under that
// name and later found by it. Both sides must go on using this one function.
std::string SlotBoostName(std::int32_t slotId) {
    return fmt::format("suppliesSlot{}", slotId);
}

// `oldSupply` may be null, which means the slot was empty; `newSupply` must not be, and
// EquipSupply checks that before starting the routine.
engine::Routine EquipSupplyRoutine(std::shared_ptr<SuppliesItemState> oldSupply,
                                   std::shared_ptr<SuppliesItemState> newSupply,
                                   std::int32_t slotId) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().EquipSupplyIEnum(response, newSupply->SuppliesId,
                                                         newSupply->CurrentLevel, slotId);
    // The finish time comes from the message, so an OK without one changes neither the boosts nor
    // the slot. The test in the else branch keeps that case from being logged as a refusal.
    if (response.Code == Response::OK && response.Message) {
        const auto finishAt = GetField<std::int32_t>(*response.Message, "finishAt", -1);
        // The floor of 0 matters because the figure is cast to unsigned below: 5 seconds past the
        // end would otherwise turn from -5 into 4294967291 seconds of boost.
        const std::int32_t left = std::max(0, Utils::GetRemainingTime(finishAt));
        Game::Instance().AddActiveBoost(
            std::make_shared<Booster>(static_cast<std::uint32_t>(left), 0, SlotBoostName(slotId)));
        if (oldSupply)
            Supplies().ReplaceSupplyOnSlot(newSupply, oldSupply, slotId, finishAt);
        else
            Supplies().EquipSupplyOnEmptySlot(newSupply, slotId, finishAt);
    } else if (response.Code != Response::OK) {
        Log::Info("supply equip on slot {} refused (code {})", slotId, response.Code);
    }
    // Runs for a refusal too. The test for the supplies window comes after the step back, so it is
    // made once the player has been sent on from the current window.
    UIWindow::GoBack();
    if (HeroHooks::SuppliesWindowActive() && HeroHooks::ReloadCategorySuppliesWindow)
        HeroHooks::ReloadCategorySuppliesWindow();
    GameManager::UnBlockUI();
}

engine::Routine UnequipSupplyRoutine(std::shared_ptr<SuppliesItemState> supply, std::int32_t slotId,
                                     bool reloadWindow) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().UnequipSupplyIEnum(response, slotId);
    if (response.Code == Response::OK) {
        Supplies().UnequipSupply(supply);
        // Drops each boost that carries this slot's name, not just the first. The name is built
        // once in the capture, and empty entries in the list are passed over.
        std::erase_if(Game::Instance().ActiveBoosts, [name = SlotBoostName(slotId)](const auto& b) {
            return b && b->BoosterName == name;
        });
    } else {
        Log::Info("supply unequip of slot {} refused (code {})", slotId, response.Code);
    }
    // The caller decides on the reload, and it happens after a refusal as well, so the windows are
    // drawn again from whatever the model now holds.
    if (reloadWindow) {
        if (HeroHooks::CategorySuppliesWindowActive() && HeroHooks::ReloadCategorySuppliesWindow)
            HeroHooks::ReloadCategorySuppliesWindow();
        if (HeroHooks::SuppliesWindowActive() && HeroHooks::ReloadSuppliesWindow)
            HeroHooks::ReloadSuppliesWindow();
    }
    GameManager::UnBlockUI();
}

engine::Routine UpgradeSupplyRoutine(std::int32_t supplyId, std::int32_t nextLevel) {
    GameManager::BlockUI();
    Response response;
    co_await RequestManager::Instance().UpgradeSupply(response, supplyId, nextLevel);
    if (response.Code == Response::OK) {
        // Opens the gate for OnRefreshSupplyTimer, which ignores its push while this is false;
        // OnFinishSupplyTimer closes it again. It is set even when the reply brings no timer.
        GameManager::isSupplyUpgradeInProgress = true;
        // Points into the reply's message, so it is good for as long as `response` lives in this
        // frame; the timer object is built from it below.
        const Json* timer =
            response.Message ? response.Message->Find("upgradeSupplyTimer") : nullptr;
        if (timer && timer->IsObject()) {
            GameManager::setUpgradeSuppliesTimer(
                std::make_shared<UpgradeHeroSuppliesTimer>(*timer));
            Supplies().UpgradeStarted();
        }
    } else {
        Log::Info("supply upgrade of {} to level {} refused (code {})", supplyId, nextLevel,
                  response.Code);
    }
    GameManager::UnBlockUI();
}

}  // namespace

// Only the new supply is required. A null old supply passes through and selects the empty-slot
// path in the routine.
void GameManager::EquipSupply(std::shared_ptr<SuppliesItemState> oldSupply,
                              std::shared_ptr<SuppliesItemState> newSupply, std::int32_t slotId) {
    if (!newSupply) {
        Log::Warning("GameManager.EquipSupply: no supply; nothing sent");
        return;
    }
    StartRoutine(EquipSupplyRoutine(std::move(oldSupply), std::move(newSupply), slotId));
}

void GameManager::UnequipSupply(std::shared_ptr<SuppliesItemState> supply, std::int32_t slotId,
                                bool reloadWindow) {
    StartRoutine(UnequipSupplyRoutine(std::move(supply), slotId, reloadWindow));
}

void GameManager::UpgradeSupply(std::int32_t supplyId, std::int32_t nextLevel) {
    StartRoutine(UpgradeSupplyRoutine(supplyId, nextLevel));
}

// Must run on the main thread, since it changes the model directly; a call from elsewhere is
// dropped at the first line.
void GameManager::SuppliesChestOpened(const Json& data) {
    if (!Game::OnMainThread("GameManager.SuppliesChestOpened")) return;
    if (!data.IsArray()) {
        Log::Warning("Supplies chest opened without its pieces ({}); nothing added",
                     push::KindName(data));
        return;
    }
    const HeroHooks::SuppliesReceived received = heroes::ChestPieces<SuppliesItemDefinition>(
        data, Game::Instance().AvailableSuppliesItems, &SuppliesItemDefinition::SuppliesId,
        "Supplies");
    HeroSuppliesState& state = Supplies();
    for (const auto& [definition, amount] : received)
        state.UpdateSupplyState(definition.get(), amount, 0);
    // Shown after the amounts are added, so a view that reads the state while opening already
    // finds the new pieces.
    if (HeroHooks::ShowSuppliesItemsReceived) HeroHooks::ShowSuppliesItemsReceived(received);
}

// ===== Pushes

const std::vector<GameManager::PushRoute>& GameManager::HeroSuppliesPushRoutes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A new supplies push needs a row here to be bound.
    static const std::vector<PushRoute> routes = {
        {"onRefreshSupply", &GameManager::OnRefreshSupply},
        {"onRefreshSupplyTimer", &GameManager::OnRefreshSupplyTimer},
        {"onFinishSupplyTimer", &GameManager::OnFinishSupplyTimer},
    };
    return routes;
}

void GameManager::DefineGameEventDelegatesHeroSupplies() {
    push::Bind(HeroSuppliesPushRoutes());
}

void GameManager::OnRefreshSupply(const Json& message) {
    if (!push::Message("onRefreshSupply", message)) return;
    Supplies().RefreshFreshStack(GetField<std::int32_t>(message, "id"),
                                 GetField<std::int32_t>(message, "level"),
                                 GetField<std::int32_t>(message, "amount"));
}

void GameManager::OnRefreshSupplyTimer(const Json& message) {
    if (!push::Message("onRefreshSupplyTimer", message)) return;
    // A refresh that arrives after the finish push, or with no upgrade begun, is ignored here.
    if (!isSupplyUpgradeInProgress) return;
    // Can be null although an upgrade is in progress, when the accepted reply had no timer; the
    // helper then gets a null timer and no level.
    const auto& timer = Game::Instance().UpgradeSuppliesTimer;
    heroes::RefreshHeroTimer(*this, "upgradeSupply", timer.get(),
                             timer ? std::optional<std::int32_t>(timer->Level) : std::nullopt,
                             message);
}

// The message is not read: the supply and level for the notification come from the timer held in
// the game root.
void GameManager::OnFinishSupplyTimer(const Json& /*message*/) {
    isSupplyUpgradeInProgress = false;
    // Taken out of the model before it is expired, so code reached from ExpireTimer finds no
    // running upgrade, and a repeated finish push stops at the warning without a second
    // notification.
    const auto timer = std::exchange(Game::Instance().UpgradeSuppliesTimer, nullptr);
    if (!timer) {
        Log::Warning("onFinishSupplyTimer while no timer is held; the upgrade is over");
        return;
    }
    UnBlockUI();
    timer->ExpireTimer();
    // For supply 7 the name is looked up under "SupplyItem7" and put into the sentence first; the
    // level follows in a second pass over the result.
    std::string text = ScriptLocalization::Replace(
        ScriptLocalization::SuppliesUpgradedNotificationDescription(), "{SUPPLY_NAME}",
        ScriptLocalization::Translate(fmt::format("SupplyItem{}", timer->SuppliesId)));
    text = ScriptLocalization::Replace(std::move(text), "{LEVEL}", std::to_string(timer->Level));
    // The finished text is moved into the task, which therefore does not depend on the timer still
    // existing when it runs.
    ScheduleTask([text = std::move(text)] {
        push::Toast(ScriptLocalization::SuppliesUpgradedNotificationTitle(), text,
                    "construction_icon");
    });
}

}  // namespace zolt
