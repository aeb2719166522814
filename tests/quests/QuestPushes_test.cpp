// The seventeen quest pushes on the hub of the game scene: what lands when the push is handled
// (lists, tasks, chests, points, timers, statuses, city quests), what its task does a frame later
// (events, toasts, counters, a city quest's special effect), what the choices drop, and that a
// full queue loses no model change.
#include "account/UIGooglePlayModal.h"
#include "core/SocialHooks.h"
#include "engine/sdk/NativeRateDialog.h"
#include "quests/support/QuestFixture.h"
#include "support/GameServicesStandIn.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// Hands push messages to the hub and checks them in two stages. Right after Dispatch the tests
// read the model, meaning the hub's lists, the timers and the static flags of GameManager. Step or
// Drain then runs the queued tasks, and the tests look at events, toasts and counters. An
// expectation placed before or after that step therefore says which stage must do the work. Count
// subscribes a counter to an event, and the store window serves as a marker for whether a push
// sends the windows back.
class QuestPushes : public QuestTest {
protected:
    QuestPushes() { UseMovingClock(); }  // a clock that moves between two reads

    // Counts the raises of an event while the test runs.
    int& Count(ChangeEvent<>& event) {
        // Each counter has its own heap allocation, because the event handler keeps a raw pointer
        // and the caller a reference. Growing the vector moves the owning pointers but not the
        // integers. A counter starts at zero and sees only raises after this call.
        counters.push_back(std::make_unique<int>(0));
        int* n = counters.back().get();
        event.Add(Delegate<>::From([n] { ++*n; }));
        return *n;
    }
    std::vector<int> TaskIds() const {
        std::vector<int> ids;
        for (const auto& task : hub->dailyTasks) ids.push_back(task->Id);
        return ids;
    }
    std::vector<int> ChestKeys() const {
        std::vector<int> keys;
        for (const auto& chest : hub->dailyTaskThresholds) keys.push_back(chest->Key);
        return keys;
    }
    // The step after Show lets the window settle before a test relies on StoreOpen.
    void OpenStore() {
        UIWindow::Show(UIHooks::Hub()->uiWindows->store.get(), true);
        Step();
    }
    bool StoreOpen() const { return UIWindow::current() == UIHooks::Hub()->uiWindows->store.get(); }

    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(QuestPushes, ACompletedCityQuestToastsAndRunsItsSpecialEffect) {
    GameServicesStandIn gameServices;
    engine::GameObject& modal = hub->uiModals->GooglePlayModal->gameObject();

    struct Case {
        int quest;
        bool signedIn;
        DeployStores store;
        bool offer;  // the game-services modal 5 s later
        const char* achievement;
    };
    // Quest 14 leads to the offer only when the player is signed out and the store is GoogleKoreea
    // or GoogleIOS. The last two rows use those same conditions with other quests and expect
    // nothing, so it is the quest's number that selects the effect.
    const Case cases[] = {
        {14, true, DeployStores::GoogleIOS, false, ""},
        {14, false, DeployStores::OneStore, false, ""},
        {14, false, DeployStores::NAVER, false, ""},
        {14, false, DeployStores::GoogleKoreea, true, ""},
        {14, false, DeployStores::GoogleIOS, true, ""},
        {31, true, DeployStores::GoogleIOS, false, "achievement_bigger_castle"},
        {47, true, DeployStores::GoogleIOS, false, "achievement_join_alliance"},
        {55, true, DeployStores::GoogleIOS, false, "achievement_train_your_troops"},
        {120, true, DeployStores::GoogleIOS, false, "achievement_researches"},
        {147, true, DeployStores::GoogleIOS, false, "achievement_research_new_troops"},
        {509, true, DeployStores::GoogleIOS, false, "achievement_improve_scouting_level"},
        {578, true, DeployStores::GoogleIOS, false, "achievement_upgrade_castle"},
        {645, true, DeployStores::GoogleIOS, false, "achievement_raise_your_army"},
        {46, false, DeployStores::GoogleIOS, false, ""},
        {412, false, DeployStores::GoogleIOS, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        toasts.clear();
        // A modal left open by the previous case would spoil the check that it is still closed at
        // 4.8 s, so it is hidden and given a frame to go.
        UIModal::HideAll();
        Step();
        engine::sdk::GameServices::SignOut();
        if (c.signedIn) GameServicesStandIn::SignIn();
        // Calls are cleared after signing in, so that whatever the sign-in itself records does not
        // count for this case.
        engine::sdk::GameServices::ClearCalls();
        IAPSettings::DeployStore = c.store;
        Dispatch("onQuestCompleted", fmt::format(R"({{"quest_id": {}}})", c.quest));
        EXPECT_TRUE(toasts.empty());  // a frame later
        Step();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title, ScriptLocalization::CompletedQuest());
        EXPECT_EQ(toasts[0].text, CityQuest::GetShortDescription(c.quest));
        EXPECT_EQ(toasts[0].icon, "quests_icon");
        // The two runs bracket the delay of 5 s: at 4.8 s the modal must still be closed, and 0.4
        // s later, at 5.2 s, it must be open if the case offers it.
        RunFor(4.8);
        EXPECT_FALSE(modal.activeSelf());
        RunFor(0.4);
        EXPECT_EQ(modal.activeSelf(), c.offer);
        EXPECT_EQ(GameServicesStandIn::Achievements(), c.achievement[0] ? std::vector<std::string>{c.achievement}
                                                 : std::vector<std::string>{});
    }

    // The rating prompt only while the player has not answered it.
    engine::sdk::NativeRateDialog::Reset();
    // These quests can bring up the prompt, but the flag for it is not set yet, so the history
    // must stay empty.
    for (const int quest : {48, 103, 151, 194, 411}) {
        Dispatch("onQuestCompleted", fmt::format(R"({{"quest_id": {}}})", quest));
        Step();
    }
    EXPECT_TRUE(engine::sdk::NativeRateDialog::History().empty());
    // With the flag set, quest 104 still prompts nothing while 103 does. The prompt needs both the
    // flag and one of its quests.
    GameManager::shouldShowRateMyApp = true;
    Dispatch("onQuestCompleted", R"({"quest_id": 104})");
    Step();
    EXPECT_TRUE(engine::sdk::NativeRateDialog::History().empty());
    Dispatch("onQuestCompleted", R"({"quest_id": 103})");
    Step();
    EXPECT_EQ(engine::sdk::NativeRateDialog::History().size(), 1u);
    engine::sdk::NativeRateDialog::Reset();

    // No id, or no object: nothing queued.
    toasts.clear();
    Dispatch("onQuestCompleted", R"({"quest": 14})");
    Dispatch("onQuestCompleted", R"([14])");
    // Both messages are dropped while the push is handled, so no task waits for the next frame.
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
    Drain();
    EXPECT_TRUE(toasts.empty());
}

TEST_F(QuestPushes, DailyTaskUpdatesKeepTheReadyTasksFirst) {
    // Completed tasks move to the front and each group keeps its order: 2 and 4, then 1, 3 and 5.
    // The bare 7 is skipped without losing the tasks after it, and the log names it by its index
    // from zero.
    Dispatch("onRefreshDailyTasks", R"([
        {"id": 1, "status": "open", "progress": 0, "requirement": {"type": "gather", "what": "food", "howMany": 10}},
        {"id": 2, "status": "completed", "progress": 5, "requirement": {"howMany": 5}},
        {"id": 3, "status": "open", "progress": 1, "requirement": {"type": "heal", "what": "heal", "howMany": 3}},
        {"id": 4, "status": "completed"},
        7,
        {"id": 5, "status": "open", "requirement": {"howMany": 2}}])");
    EXPECT_EQ(TaskIds(), (std::vector<int>{2, 4, 1, 3, 5}));
    EXPECT_EQ(log.Count("Push onRefreshDailyTasks: element 4 skipped: it is a number"), 1u);
    // Subscribing after Dispatch still catches the update, because the event is raised by the
    // queued task and not by the handler.
    int& updates = Count(GameManager::UpdateDailyTasks);
    std::vector<int> available;
    GameManager::UpdateAvailableQuests.Add(
        Delegate<int>::From([&available](int n) { available.push_back(n); }));
    Drain();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(available, std::vector<int>{2});

    // Task 3 reaches its goal, task 1 moves on, task 4 is collected, task 5 gets both keys (a
    // progress update), 9 is not held and "x" is no id.
    Dispatch("onUpdatedDailyTask", R"({"3": {"progress": 3}, "1": {"progress": 4},
        "4": {"status": "whatever"}, "9": {"progress": 1}, "x": {"status": 1},
        "5": {"progress": 1, "status": "collected"}})");
    EXPECT_EQ(TaskIds(), (std::vector<int>{2, 3, 1, 5}));
    // The indexes refer to the new order: 1 is task 3, now at 3 of 3, 2 is task 1 at 4 of 10, and
    // 3 is task 5 at 1 of 2.
    EXPECT_TRUE(hub->dailyTasks[1]->IsAvailableForCollect());
    EXPECT_EQ(hub->dailyTasks[2]->Progress, 4);
    EXPECT_FALSE(hub->dailyTasks[2]->IsAvailableForCollect());
    EXPECT_EQ(hub->dailyTasks[3]->Progress, 1);
    EXPECT_EQ(log.Count(R"(Push onUpdatedDailyTask: "x" skipped: it is not a number)"), 1u);
    Drain();
    // Of the three tasks that progressed, just task 3 reached its goal, so there is a single
    // toast.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::DailyTasksFinishedNotificationTitle());
    EXPECT_EQ(toasts[0].text, hub->dailyTasks[1]->GetTitle());
    EXPECT_EQ(toasts[0].icon, "heal_icon");
    EXPECT_EQ(updates, 2);
    // The number is again 2, but for other tasks: 4 has been collected and 3 has become ready
    // beside 2.
    EXPECT_EQ(available.back(), 2);

    // The same progress again for a ready task toasts again; a task without a known "what" has
    // no icon.
    Dispatch("onUpdatedDailyTask", R"({"3": {"progress": 3}, "5": {"progress": 2}})");
    // Task 5 reaches 2 of 2 and goes behind the tasks that were ready before it, but ahead of task
    // 1, which is not ready.
    EXPECT_EQ(TaskIds(), (std::vector<int>{2, 3, 5, 1}));
    Drain();
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[1].icon, "heal_icon");
    EXPECT_EQ(toasts[2].icon, "");
}

TEST_F(QuestPushes, EachListPushMovesOnlyItsOwnRefreshTime) {
    using std::chrono::hours;
    const DateTime login = DateTime(std::chrono::seconds(1800039600));
    // All three times start equal, so a push that moved the wrong one would show.
    GameManager::dateForDailyQuestsRefresh = GameManager::dateForAllianceQuestsRefresh =
        GameManager::dateForVipQuestsRefresh = login;
    int& daily = Count(GameManager::UpdateDailyQuests);
    int& alliance = Count(GameManager::UpdateAllianceQuests);
    int& vip = Count(GameManager::UpdateVipQuests);

    Dispatch("onRefreshDailyQuests", R"([{"id": 1, "status": "available"}])");
    Dispatch("onRefreshDailyQuests", R"([{"id": 2}, {"id": 3}, null])");
    // Two daily pushes came in, yet the time is 12 hours after login and not 24: the second push
    // does not add another interval.
    EXPECT_EQ(GameManager::dateForDailyQuestsRefresh, login + hours(12));
    EXPECT_EQ(GameManager::dateForAllianceQuestsRefresh, login);
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh, login);
    // The second push replaces the list of the first, and its null element is left out.
    ASSERT_EQ(hub->dailyQuests.size(), 2u);
    EXPECT_EQ(hub->dailyQuests[1]->Id, 3);

    Dispatch("onRefreshAllianceQuests", R"([{"id": 6, "rewards": {"alliancePoints": 9}}])");
    Dispatch("onRefreshVipQuests", R"([{"id": 7}, {"id": 8}])");
    EXPECT_EQ(GameManager::dateForAllianceQuestsRefresh, login + hours(6));
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh, login + hours(6));
    ASSERT_EQ(hub->allianceQuests.size(), 1u);
    EXPECT_EQ(hub->allianceQuests[0]->GetRewardValue(AllianceQuest::Reward::AlliancePoints), 9);
    EXPECT_EQ(hub->vipQuests.size(), 2u);
    Drain();
    // Each of the two pushes raises its own event, although the second had already replaced the
    // list before either task ran.
    EXPECT_EQ(daily, 2);
    EXPECT_EQ(alliance, 1);
    EXPECT_EQ(vip, 1);

    // A message that is no list changes neither the list nor its time.
    Dispatch("onRefreshVipQuests", R"({"id": 9})");
    EXPECT_EQ(hub->vipQuests.size(), 2u);
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh, login + hours(6));
    EXPECT_EQ(log.Count("Push onRefreshVipQuests dropped: its message is an object, not an array"),
              1u);
    Drain();
    EXPECT_EQ(vip, 1);
}

TEST_F(QuestPushes, ChestsAndPoints) {
    // An empty object, null, a number and a key that is not numeric give no chest. An empty
    // rewards list is enough for one, so 80 is kept beside 20.
    Dispatch("onRefreshThreshold", R"({"20": {"status": "collected", "rewards": [{"id": 1}]},
        "40": {}, "60": null, "x": {"status": "available"}, "80": {"rewards": []}, "100": 3})");
    EXPECT_EQ(ChestKeys(), (std::vector<int>{20, 80}));
    EXPECT_TRUE(hub->dailyTaskThresholds[0]->IsCollected);
    // The text key "20" becomes the number 20, under which the rewards are stored.
    EXPECT_EQ(hub->dailyTasksThresholdRewards.at(20).Size(), 1u);
    EXPECT_FALSE(hub->dailyTasksThresholdRewards.contains(40));
    EXPECT_EQ(log.Count("Push onRefreshThreshold: \"x\" is not a number of points; skipped"), 1u);
    EXPECT_EQ(log.Count("Push onRefreshThreshold: \"100\" is a number; skipped"), 1u);
    int& chests = Count(GameManager::UpdateDailyTaskThresholds);
    Drain();
    EXPECT_EQ(chests, 1);

    // Empty: the chests stay, the event still fires.
    Dispatch("onRefreshThreshold", "{}");
    EXPECT_EQ(ChestKeys(), (std::vector<int>{20, 80}));
    Drain();
    EXPECT_EQ(chests, 2);

    // A chest collected by its points; unknown points or no key: no task at all.
    Dispatch("onCollectThresholdChest", R"({"threshold": 80})");
    EXPECT_TRUE(hub->dailyTaskThresholds[1]->IsCollected);
    Dispatch("onCollectThresholdChest", R"({"threshold": 60})");
    Dispatch("onCollectThresholdChest", R"({})");
    Drain();
    // Three pushes add one raise to the previous two: the chest for 80 was found, while 60 and the
    // missing key queued nothing.
    EXPECT_EQ(chests, 3);

    int& points = Count(GameManager::UpdateDailyTaskPoints);
    // An empty object is dropped outright. An object with some other key, as further down, leaves
    // the points at 55 but still raises the event, which makes two raises in the end.
    Dispatch("onRefreshPoints", "{}");
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
    Dispatch("onRefreshPoints", R"({"points": 55})");
    EXPECT_EQ(Game::Instance().DailyTasksPoints, 55u);
    Dispatch("onRefreshPoints", R"({"other": 1})");
    EXPECT_EQ(Game::Instance().DailyTasksPoints, 55u);
    Drain();
    EXPECT_EQ(points, 2);
}

TEST_F(QuestPushes, ATimerOfARunningKindOnlyTakesTheNewTimes) {
    int bars = 0;
    SocialHooks::DisplayTimer = [&bars](const std::shared_ptr<QueueTimer>&) { ++bars; };
    int& daily = Count(GameManager::UpdateDailyQuests);

    struct Kind {
        const char* route;
        // A function and not a stored pointer, because the push may put a new timer in the game
        // and the test has to read the current one.
        std::function<std::shared_ptr<QueueTimer>()> held;
        bool* flag;
    };
    Game& game = Game::Instance();
    const Kind kinds[] = {
        {"onRefreshDailyQuestsTimer", [&] { return game.DailyQuestTimer; },
         &GameManager::isDailyQuestInProgress},
        {"onRefreshAllianceQuestsTimer", [&] { return game.AllianceQuestTimer; },
         &GameManager::isAllianceQuestInProgress},
        {"onRefreshVipQuestsTimer", [&] { return game.VipQuestTimer; },
         &GameManager::isVipQuestInProgress},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.route);
        bars = 0;
        OpenStore();
        // Idle: the timer is stored with its bar, the windows go back to the first one.
        Dispatch(kind.route, R"({"time_left": 300, "real_time": 600})");
        // Kept to compare identity: the later pushes must change this very object, since whoever
        // holds it would otherwise go on showing old times.
        const auto first = kind.held();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(*kind.flag);
        EXPECT_EQ(bars, 1);
        // No frame has passed since Dispatch, so the windows go back while the push is handled and
        // not in its task.
        EXPECT_FALSE(StoreOpen());

        // Running: the same timer takes the new times; no bar, the windows stay.
        OpenStore();
        Dispatch(kind.route, R"({"time_left": 100, "real_time": 700})");
        EXPECT_EQ(kind.held(), first);
        EXPECT_EQ(first->TimeLeft(), 100);
        EXPECT_EQ(first->RealTime(), 700);
        EXPECT_EQ(bars, 1);
        // The queue is emptied before looking at the store, so that a task closing the window
        // would be noticed as well.
        Drain();
        EXPECT_TRUE(StoreOpen());

        // Run out: the flag follows the stored timer.
        Dispatch(kind.route, R"({"time_left": 0, "real_time": 700})");
        // With no time left the flag goes down, but the timer stays stored. The array sent next is
        // ignored and leaves it in place too.
        EXPECT_FALSE(*kind.flag);
        EXPECT_EQ(kind.held(), first);
        Dispatch(kind.route, "[1]");
        EXPECT_EQ(kind.held(), first);
    }
    Drain();
    // The three valid pushes on the daily route give one raise each. The array adds none, and
    // neither do the timers of the other two kinds.
    EXPECT_EQ(daily, 3);
}

TEST_F(QuestPushes, ACompletionCompletesOnlyTheStartedQuests) {
    struct Kind {
        const char* route;
        std::function<std::vector<int>()> statuses;
        bool* flag;
        ChangeEvent<>* event;
        std::string title, text;
    };
    // A generic lambda, because the daily list holds another quest type than the alliance and VIP
    // lists. Statuses are compared as numbers, so one expectation serves all three.
    const auto statuses = [](const auto& list) {
        std::vector<int> out;
        for (const auto& quest : list) out.push_back(static_cast<int>(quest->QuestStatus));
        return out;
    };
    const std::string list = R"([{"status": "available"}, {"status": "started"},
        {"status": "completed"}, {"status": "started"}])";
    Dispatch("onRefreshDailyQuests", list);
    Dispatch("onRefreshAllianceQuests", list);
    Dispatch("onRefreshVipQuests", list);
    Drain();
    const Kind kinds[] = {
        {"onDailyQuestCompleted", [&] { return statuses(hub->dailyQuests); },
         &GameManager::isDailyQuestInProgress, &GameManager::UpdateDailyQuests,
         ScriptLocalization::DailyQuestFinishedNotificationTitle(),
         ScriptLocalization::DailyQuestFinishedNotificationDescription()},
        {"onAllianceQuestCompleted", [&] { return statuses(hub->allianceQuests); },
         &GameManager::isAllianceQuestInProgress, &GameManager::UpdateAllianceQuests,
         ScriptLocalization::AllianceQuestFinishedNotificationTitle(),
         ScriptLocalization::AllianceQuestFinishedNotificationDescription()},
        {"onVipQuestCompleted", [&] { return statuses(hub->vipQuests); },
         &GameManager::isVipQuestInProgress, &GameManager::UpdateVipQuests,
         ScriptLocalization::VipQuestFinishedNotificationTitle(),
         ScriptLocalization::VipQuestFinishedNotificationDescription()},
    };
    std::vector<int> completed;
    GameManager::UpdateCompletedQuests.Add(
        Delegate<int>::From([&completed](int n) { completed.push_back(n); }));
    // The total runs on through the loop. Each completion turns two started quests into completed
    // ones, so the counts are 5, 7 and 9.
    int expected = 3;  // one completed quest of each kind
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.route);
        toasts.clear();
        int& raised = Count(*kind.event);
        *kind.flag = true;
        // The message carries nothing the handler needs: null works here, and an empty object does
        // further down.
        Dispatch(kind.route, "null");
        // Both started quests go to 3. The available one stays at 1, and the one already completed
        // is unchanged.
        EXPECT_EQ(kind.statuses(), (std::vector<int>{1, 3, 3, 3}));
        EXPECT_FALSE(*kind.flag);
        Step();
        EXPECT_EQ(raised, 1);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title, kind.title);
        EXPECT_EQ(toasts[0].text, kind.text);
        EXPECT_EQ(toasts[0].icon, "quests_icon");
        expected += 2;
        EXPECT_EQ(completed.back(), expected);
        // Again with nothing started: the flag is cleared all the same.
        *kind.flag = true;
        Dispatch(kind.route, "{}");
        EXPECT_FALSE(*kind.flag);
        Drain();
    }
}

TEST_F(QuestPushes, CityQuestsArriveWholeAndRefreshTheQuestViews) {
    // One list records the calls of all four hooks, so their order is checked along with their
    // arguments.
    std::vector<std::string> views;
    QuestHooks::FadeCompletedQuestsNotification = [&](bool shown) {
        views.push_back(shown ? "badge in" : "badge out");
    };
    QuestHooks::RefreshRecommendedQuests = [&] { views.push_back("menu"); };
    QuestHooks::RefreshCityQuests = [&] { views.push_back("window"); };
    QuestHooks::SetRecommendedQuest = [&](const std::shared_ptr<CityQuest>& quest) {
        views.push_back("adviser " + std::to_string(quest ? quest->GetID() : -1));
    };
    std::vector<int> completed;
    GameManager::UpdateCompletedQuests.Add(
        Delegate<int>::From([&completed](int n) { completed.push_back(n); }));

    Dispatch("onRefreshQuests", R"({"quests": {"recommendedQuest": {"id": 12},
        "questsLists": {"build": [{"id": 12}], "completed": [{"id": 3}, {"id": 4}]}}})");
    ASSERT_EQ(hub->cityQuests.size(), 3u);
    EXPECT_EQ(hub->cityQuests[0]->GetID(), 3);
    EXPECT_EQ(hub->recommendedQuest->GetID(), 12);
    Step();
    EXPECT_EQ(completed, std::vector<int>{2});
    // Two completed city quests alone do not bring the badge in. The views are refreshed first and
    // the adviser gets its quest last.
    EXPECT_EQ(views, (std::vector<std::string>{"badge out", "menu", "window", "adviser 12"}));

    // Without "quests": nothing at all.
    views.clear();
    Dispatch("onRefreshQuests", R"({"quest": {}})");
    // A "quests" value that is an array is treated like a missing one, and the three quests held
    // before stay.
    Dispatch("onRefreshQuests", R"({"quests": [1]})");
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
    EXPECT_EQ(hub->cityQuests.size(), 3u);
    Drain();
    EXPECT_TRUE(views.empty());

    // A daily quest to collect shows the badge.
    Dispatch("onRefreshDailyQuests", R"([{"status": "available"}])");
    // An empty "quests" object is a valid message, unlike a missing one: it clears the list and
    // the recommended quest, and the adviser is handed null, recorded as -1.
    Dispatch("onRefreshQuests", R"({"quests": {}})");
    EXPECT_TRUE(hub->cityQuests.empty());
    EXPECT_EQ(hub->recommendedQuest, nullptr);
    Drain();
    EXPECT_EQ(views, (std::vector<std::string>{"badge in", "menu", "window", "adviser -1"}));

    // The game-services events change nothing.
    Dispatch("onRefreshGoogleEvent", R"([{"eventId": "e", "questId": "q", "eventCounter": 3}, 1])");
    // An array is accepted without effect, while a single object is dropped with a log message.
    // Neither queues a task.
    Dispatch("onRefreshGoogleEvent", R"({"eventId": "e"})");
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
    EXPECT_EQ(log.Count("Push onRefreshGoogleEvent dropped: its message is an object"), 1u);
}

TEST_F(QuestPushes, AFullQueueLosesNoModelChange) {
    int bars = 0;
    SocialHooks::DisplayTimer = [&bars](const std::shared_ptr<QueueTimer>&) { ++bars; };
    Dispatch("onRefreshDailyTasks", R"([{"id": 1, "requirement": {"howMany": 50}},
        {"id": 2, "requirement": {"howMany": 50}}])");
    Dispatch("onRefreshDailyQuests", R"([{"id": 1, "status": "started"}])");
    // The queue is full before the loop starts, so the pushes that follow cannot count on their
    // tasks being queued. What they change in the model has to happen while they are handled.
    FillQueue();
    for (int i = 1; i <= 30; ++i) {
        Dispatch("onRefreshDailyQuests",
                 fmt::format(R"([{{"id": {}, "status": "started"}}, {{"id": {}}}])", i, i + 100));
        Dispatch("onRefreshAllianceQuests", fmt::format(R"([{{"id": {}}}])", i));
        // Progress runs from 21 to 50 against a goal of 50, so task 2 is still short in round 29
        // and moves ahead of task 1 in the last round.
        Dispatch("onUpdatedDailyTask", fmt::format(R"({{"2": {{"progress": {}}}}})", i + 20));
        Dispatch("onRefreshPoints", fmt::format(R"({{"points": {}}})", i));
        Dispatch("onRefreshThreshold", fmt::format(R"({{"{}": {{"status": "available"}}}})", i));
        Dispatch("onRefreshQuests",
                 fmt::format(R"({{"quests": {{"questsLists": {{"train": [{{"id": {}}}]}}}}}})", i));
        Dispatch("onRefreshVipQuestsTimer", fmt::format(R"({{"time_left": {}}})", 100 - i));
    }
    Dispatch("onVipQuestCompleted", "{}");
    Dispatch("onDailyQuestCompleted", "{}");
    // The queue stands exactly at its limit, so the 212 pushes since it was filled did not make it
    // grow.
    EXPECT_EQ(GameManager::TaskQueue().Count(), GameManager::TaskQueue().limit());
    ASSERT_EQ(hub->dailyQuests.size(), 2u);
    EXPECT_EQ(hub->dailyQuests[0]->Id, 30);
    // The completion also arrived with the queue full, and it acted on the list from the last
    // round, where quest 30 was started.
    EXPECT_EQ(hub->dailyQuests[0]->QuestStatus, DailyQuest::Status::Completed);
    EXPECT_EQ(hub->dailyQuests[1]->Id, 130);
    ASSERT_EQ(hub->allianceQuests.size(), 1u);
    EXPECT_EQ(hub->allianceQuests[0]->Id, 30);
    EXPECT_EQ(TaskIds(), (std::vector<int>{2, 1}));  // 50 reached on the 30th
    EXPECT_EQ(hub->dailyTasks[0]->Progress, 50);
    EXPECT_EQ(Game::Instance().DailyTasksPoints, 30u);
    EXPECT_EQ(ChestKeys(), std::vector<int>{30});
    ASSERT_EQ(hub->cityQuests.size(), 1u);
    EXPECT_EQ(hub->cityQuests[0]->GetID(), 30);
    EXPECT_EQ(hub->cityQuests[0]->GetQuestCategory(), CityQuest::Category::Train);
    ASSERT_NE(Game::Instance().VipQuestTimer, nullptr);
    EXPECT_EQ(Game::Instance().VipQuestTimer->TimeLeft(), 70);
    // The first timer push found the kind idle and showed the bar. The other 29 updated the
    // running timer, down to 100 - 30 = 70.
    EXPECT_EQ(bars, 1);
    // The timer still has time left, so it is the completion push that cleared this flag, not the
    // timer running out.
    EXPECT_FALSE(GameManager::isVipQuestInProgress);
    EXPECT_FALSE(GameManager::isDailyQuestInProgress);
    // Runs the tasks that filled the queue, so that none is left waiting when the test ends.
    Drain();
}

}  // namespace
}  // namespace zolt::test
