/*
 * Turns the two healing pushes into immediate model changes and scheduled window work. A refresh
 * hands a new timer to the hub, then reads the game's timer back to decide whether healing is
 * running or over. A finish clears the progress flag and expires the timer. InstallSlots connects
 * both handlers to the push hooks, so it has to run before the pushes arrive.
 */
#include "city/HealingPushes.h"

#include "city/HealTroopsTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"

#include <memory>
#include <optional>

namespace zolt {

void HealingPushes::OnRefreshHealTroopsTimer(const engine::Json& message) {
    const engine::Json* node = push::Message("onRefreshHealTroopsTimer", message);
    if (!node) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("Push onRefreshHealTroopsTimer dropped: no hub");
        return;
    }
    hub->SetHealTroopsTimer(std::make_shared<HealTroopsTimer>(*node));
    GameManager::UpdateUserHelpEntry("healTroops", *node, std::nullopt, std::nullopt);
    // The decision uses the model's timer, not the object built above. With 1 second left healing
    // counts as running; with 0, or no timer, it counts as ended.
    const auto& timer = Game::Instance().HealTimer;
    if (timer && timer->TimeLeft() >= 1) {
        GameManager::isHealingTroopsInProgress = true;
        return;
    }
    hub->ScheduleRefresh(GameManager::PushRefresh::HealTimer,
                         [] { ActionExtensions::Fire(HubHooks::UnwindToBaseWindow); });
    GameManager::isHealingTroopsInProgress = false;
}

void HealingPushes::OnFinishHealTroopsTimer(const engine::Json&) {
    // Cleared first, so whatever ExpireTimer triggers already sees healing as over.
    GameManager::isHealingTroopsInProgress = false;
    if (const auto& timer = Game::Instance().HealTimer) timer->ExpireTimer();
    // Fixed texts: the finish reads the same in every language.
    GameManager::ScheduleTask([] {
        push::Toast("Heal Finished", "You have finished healing the injured troops", "heal_icon");
    });
}

void HealingPushes::InstallSlots() {
    PushHooks::OnRefreshHealTroopsTimer = &HealingPushes::OnRefreshHealTroopsTimer;
    PushHooks::OnFinishHealTroopsTimer = &HealingPushes::OnFinishHealTroopsTimer;
}

}  // namespace zolt
