// The research timer pushes. Both apply their model changes when they arrive: the refresh
// installs the record (or moves the running one), sets or clears the running flag and updates the
// player's "research" help entry; the finish clears the flag and ends the record. The idle row
// schedules itself. The rest is window work in one task per push, kept in a latest-wins slot
// when the queue refuses it: the return to the root window, the university's indicator, the
// finished research's toast and achievement.
#include "city/ResearchTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/PushHooks.h"
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "services/GooglePlayServicesManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::Json;

UIQueue* HubQueue() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
}

// Set by a refresh that installed a record or ended the research, until a refresh task returns
// to the root window: a slot that keeps only the latest task still returns once.
bool returnToRoot = false;

void RefreshWindows() {
    if (std::exchange(returnToRoot, false)) UIWindow::ShowClean(nullptr, true);
    GameManager::SetResearchIndicatorForAvailableResearch();
}

void FinishWindows() {
    GameManager::SetResearchIndicatorForAvailableResearch();
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ResearchCompleted(),
                           ScriptLocalization::ResearchCompletedNotificationDescription(),
                           std::string("research_icon"));
    if (GameManager* hub = GameManager::Instance())
        hub->UnlockAchievement(GooglePlayServicesManager::Achievements().Researches);
}

}  // namespace

void GameManager::OnRefreshResearchTimer(const Json& message) {
    if (!push::Message("onRefreshResearchTimer", message)) return;
    if (SetResearchTimer(std::make_shared<ResearchTimer>(message))) returnToRoot = true;
    Game& game = Game::Instance();
    const std::shared_ptr<ResearchTimer> timer = game.ResearchTimer;
    UIQueue* queue = HubQueue();
    if (timer->TimeLeft() < 1) {
        returnToRoot = true;
        isResearchInProgress = false;
        if (queue) queue->SetResearchAvailable();
    } else {
        isResearchInProgress = true;
        if (queue) queue->DestroyResearchAvailable();
    }
    UpdateUserHelpEntry(timer->GetStringType(), message, timer->TypeId(), timer->Level());
    ScheduleRefresh(PushRefresh::ResearchRefresh, &RefreshWindows);
}

void GameManager::OnFinishResearchTimer(const Json& /*message*/) {
    isResearchInProgress = false;
    Game& game = Game::Instance();
    if (game.ResearchTimer) game.ResearchTimer->ExpireTimer();
    if (UIQueue* queue = HubQueue()) queue->SetResearchAvailable();
    ScheduleRefresh(PushRefresh::ResearchFinished, &FinishWindows);
}

}  // namespace zolt
