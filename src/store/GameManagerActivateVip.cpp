// The way to the VIP activation: the quest and alliance gift windows open it when the player's
// VIP level grants a benefit that only runs while VIP time does.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Panel.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

namespace zolt {

namespace {

engine::Routine ILaunchActivateVIPWindow(GameManager& hub) {
    GameManager::BlockUI();
    co_await engine::EndOfFrame();
    engine::widgets::Panel* modal = hub.uiModals ? hub.uiModals->activateVIPModal.get() : nullptr;
    if (modal)
        UIModal::Show(&modal->gameObject(), 0);
    else
        engine::Log::Warning("GameManager: no VIP activation modal to show");
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::LaunchActivateVIPWindow() {
    StartRoutine(ILaunchActivateVIPWindow(*this));
}

}  // namespace zolt
