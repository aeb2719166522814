// The game scene's hub with the quest state reset around each test: the hub's quest lists, the
// recommended quest, the chests, points, timers, in-progress flags and refresh times, the quest
// events' subscribers, the quest slots, the game-services and rating flags and the store edition.
// `Dispatch` hands a message to one of the seventeen quest routes as the inbox would; the
// rewards toasts the keeper has queued are read back with `RewardToasts`.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/CityQuest.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/DailyTask.h"
#include "quests/DailyTaskThreshold.h"
#include "quests/QuestHooks.h"
#include "quests/VipQuestTimer.h"
#include "store/IAPSettings.h"
#include "ui/UINotification.h"
#include "ui/UINotificationItemWRewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

inline void ClearQuestState(GameManager* hub, bool slots) {
    if (hub) {
        hub->cityQuests.clear();
        hub->recommendedQuest = nullptr;
        hub->dailyQuests.clear();
        hub->allianceQuests.clear();
        hub->vipQuests.clear();
        hub->dailyTasks.clear();
        hub->dailyTaskThresholds.clear();
        hub->dailyTasksThresholdRewards.clear();
    }
    Game& game = Game::Instance();
    game.DailyTasksPoints = 0;
    game.DailyQuestTimer = nullptr;
    game.AllianceQuestTimer = nullptr;
    game.VipQuestTimer = nullptr;
    GameManager::isDailyQuestInProgress = false;
    GameManager::isAllianceQuestInProgress = false;
    GameManager::isVipQuestInProgress = false;
    GameManager::dateForDailyQuestsRefresh = kZeroDateTime;
    GameManager::dateForAllianceQuestsRefresh = kZeroDateTime;
    GameManager::dateForVipQuestsRefresh = kZeroDateTime;
    GameManager::shouldShowRateMyApp = false;
    IAPSettings::DeployStore = DeployStores::GoogleIOS;
    for (auto* event :
         {&GameManager::UpdateDailyQuests, &GameManager::UpdateAllianceQuests,
          &GameManager::UpdateVipQuests, &GameManager::UpdateDailyTasks,
          &GameManager::UpdateDailyTaskPoints, &GameManager::UpdateDailyTaskThresholds})
        event->RemoveAll();
    GameManager::UpdateCompletedQuests.RemoveAll();
    GameManager::UpdateAvailableQuests.RemoveAll();
    if (slots) QuestHooks::Reset();
}

// The rewards toasts waiting or on screen, oldest first: their rows.
inline std::vector<Rewards> RewardToasts() {
    std::vector<Rewards> out;
    UINotification* keeper = UINotification::Instance();
    if (!keeper) return out;
    for (engine::GameObject* toast : keeper->notifications()) {
        auto* item = toast ? toast->GetComponentInChildren<UINotificationItemWRewards>(
                                 engine::Inactive::Include)
                           : nullptr;
        if (item) out.push_back(item->dict);
    }
    return out;
}

class QuestTest : public PushTest {
protected:
    // The scene has filled the slots it answers (the game-services modal); the test's own go
    // with it.
    QuestTest() { ClearQuestState(hub, /*slots=*/false); }
    ~QuestTest() override { ClearQuestState(hub, /*slots=*/true); }

    // The message on one of the quest routes, as the inbox runs it.
    void Dispatch(std::string_view route, std::string_view message) {
        const engine::Json parsed = ParseJson(message);
        for (const auto& entry : GameManager::QuestPushRoutes())
            if (entry.route == route) return (hub->*entry.handler)(parsed);
        ADD_FAILURE() << "no quest route " << route;
    }

    template <typename Quest>
    static std::shared_ptr<Quest> QuestOf(std::string_view json) {
        return std::make_shared<Quest>(ParseJson(json));
    }
};

}  // namespace zolt::test
