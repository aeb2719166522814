/*
 * Applies the training pushes to the model at once and hands window work to scheduled tasks. A
 * refresh installs the timer, then decides from the time left whether a batch is running or has
 * ended. A finish ends the timer already in the model. `InstallSlots` has to run before either
 * push can reach these handlers.
 */
#include "city/TrainingPushes.h"

#include "city/TrainTroopsTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"

#include <memory>

namespace zolt {

namespace {

// Null when the hub, its scripts or the queue is absent, so callers test it before touching the
// row.
UIQueue* HubQueue() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
}

}  // namespace

void TrainingPushes::OnRefreshTrainTimer(const engine::Json& message) {
    const engine::Json* node = push::Message("onRefreshTrainTimer", message);
    if (!node) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("Push onRefreshTrainTimer dropped: no hub");
        return;
    }
    hub->SetTrainTimer(std::make_shared<TrainTroopsTimer>(*node));
    // Read back from the model, because the hub may move the running timer instead of keeping the
    // new one.
    const auto& timer = Game::Instance().TrainTimer;
    UIQueue* queue = HubQueue();
    // With 1 s left the batch counts as running and the idle row is removed; with 0 the code below
    // treats it as ended.
    if (timer && timer->TimeLeft() > 0) {
        GameManager::isTrainingTroopsInProgress = true;
        if (queue) queue->DestroyTrainAvailable();
        return;
    }
    hub->ScheduleRefresh(GameManager::PushRefresh::TrainTimer,
                         [] { ActionExtensions::Fire(HubHooks::UnwindToBaseWindow); });
    GameManager::isTrainingTroopsInProgress = false;
    if (queue) queue->SetTrainAvailable();
}

void TrainingPushes::OnFinishTrainTimer(const engine::Json&) {
    GameManager::isTrainingTroopsInProgress = false;
    // The timer is ended in place and stays in the model, so later readers find an expired record.
    if (const auto& timer = Game::Instance().TrainTimer) timer->ExpireTimer();
    if (UIQueue* queue = HubQueue()) queue->SetTrainAvailable();
    GameManager::ScheduleTask([] {
        push::Toast(ScriptLocalization::Train(), ScriptLocalization::TrainCompleted(), "train_icon");
    });
}

void TrainingPushes::InstallSlots() {
    PushHooks::OnRefreshTrainTimer = &TrainingPushes::OnRefreshTrainTimer;
    PushHooks::OnFinishTrainTimer = &TrainingPushes::OnFinishTrainTimer;
}

}  // namespace zolt
