#include "core/GameManager.h"

#include <utility>

namespace zolt {

namespace {
GameManager* s_instance = nullptr;
}

GameManager* GameManager::Instance() {
    return s_instance;
}

void GameManager::Awake() {
    if (!s_instance) s_instance = this;
}

void GameManager::OnDestroy() {
    // The hub lives to the end of the run; only a torn-down scene (tests, the quit) clears it.
    if (s_instance == this) s_instance = nullptr;
}

zolt::TaskQueue& GameManager::TaskQueue() {
    // Never freed: socket and pool threads may still offer tasks while the process exits.
    static zolt::TaskQueue* const queue = new zolt::TaskQueue("GameManager");
    return *queue;
}

void GameManager::ScheduleTask(Task newTask) {
    TaskQueue().Schedule(std::move(newTask));
}

void GameManager::Update() {
    TaskQueue().RunOne();
}

void GameManager::CallUpdatePlayerItems() {
    --refreshCycles;
    if (refreshCycles == 0)
        UpdatePlayerItemsViews.RaiseOnce();
    else
        UpdatePlayerItemsViews.Raise();
}

void GameManager::CallQueuedUpdates() {
    QueuedUpdates.RaiseOnce();
}

}  // namespace zolt
