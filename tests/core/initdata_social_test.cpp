// The init data's quest, march and social-list steps on a hub: each step's edge cases as a table
// of small "player" objects, the lists rebuilt (not doubled) by a second login, and malformed
// values skipped with one line while the rest lands.
#include "account/FBGoldReceived.h"
#include "city/HealTroopsTimer.h"
#include "comms/BlockedUser.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/VIPState.h"
#include "core/ProfileHooks.h"
#include "core/HubHooks.h"
#include "core/SocialHooks.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/Knight.h"
#include "marches/ActiveReinforcement.h"
#include "marches/GatheringTimer.h"
#include "marches/IncomingMarch.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "quests/AllianceQuest.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestTimer.h"
#include "quests/DailyTask.h"
#include "quests/DailyTaskThreshold.h"
#include "quests/VipQuestTimer.h"
#include "support/ModelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Json;
using engine::LogCapture;
using test::ParseJson;

// Runs before and after each test, since Game::Instance() and the static GameManager flags and
// events outlive a fixture. Anything a new test sets or subscribes in this shared state has to be
// undone here as well, or it leaks into whichever test runs next in the same process.
void ClearSocialModel() {
    Game& game = Game::Instance();
    game.DailyQuestTimer = nullptr;
    game.AllianceQuestTimer = nullptr;
    game.VipQuestTimer = nullptr;
    game.HealTimer = nullptr;
    game.MarchTimers.clear();
    game.GatheringTimers.clear();
    game.StartRallyTimers.clear();
    game.Rallies.clear();
    game.DefensiveRallies.clear();
    game.ActiveReinforcements.clear();
    game.Knights.clear();
    game.FacebookInvites.clear();
    game.DailyTasksPoints = 0;
    game.FBGoldCollectedCount = 0;
    game.AlliancePoints = 0;
    game.HelpAlliancePoints = 0;
    game.BookmarksCapacity = 0;
    game.hasWatchtowerBuilding = false;
    game.User = nullptr;
    GameManager::isDailyQuestInProgress = false;
    GameManager::isAllianceQuestInProgress = false;
    GameManager::isVipQuestInProgress = false;
    GameManager::isHealingTroopsInProgress = false;
    // The hooks and events hold lambdas that point into a fixture or a test's locals, so they are
    // dropped along with the data; a leftover one would be called on an object that is gone.
    SocialHooks::Reset();
    HubHooks::Reset();
    ProfileHooks::Reset();
    game.VipState = nullptr;
    GameManager::UpdateCompletedQuests.RemoveAll();
    GameManager::UpdateAvailableQuests.RemoveAll();
    GameManager::UpdateMarchMenu.RemoveAll();
    GameManager::UpdateActiveMarchesViews.RemoveAll();
    GameManager::UpdateIncomingMarches.RemoveAll();
    GameManager::UpdateRally.RemoveAll();
}

// A hub on a fresh model, with the player 7 of alliance 3 and a record of what the hooks and the
// events were asked to do.
class InitDataSocialTest : public test::ModelTest {
protected:
    InitDataSocialTest() {
        hub = MakeObject("GameManager").AddComponent<GameManager>();
        // Must come before the lines below: it nulls User and VipState and drops hooks and
        // subscribers, so running it later would undo the setup.
        ClearSocialModel();
        // The rally tests depend on both numbers: a rally is the player's own when member 7 is in
        // it, and the offensive rallies there have owners of alliance 3.
        Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 7, "allianceId": 3})"));
        SocialHooks::DisplayTimer = [this](const std::shared_ptr<QueueTimer>& t) {
            bars.push_back(t);
        };
        SocialHooks::ShowQuestsButtonTick = [this](bool show) { ticks.push_back(show); };
        SocialHooks::ShowIncomingMarchButton = [this](bool show) { incomingButton = show; };
        SocialHooks::ShowCollectGoldButton = [this] { ++goldButtonShown; };
        SocialHooks::UpdateCollectGoldTimer = [this] { ++goldTimerUpdates; };
        SocialHooks::DisableVipQuestsEntry = [this] { ++vipEntryDisabled; };
        SocialHooks::ShowRallyIndicator = [this](bool show) { rallySign.push_back(show); };
        Game::Instance().VipState = std::make_shared<VIPState>();  // the VIP badge has a state
        ProfileHooks::UpdateVIPInterface = [this] { ++vipRedraws; };
        HubHooks::UnwindToBaseWindow = [this] { ++unwinds; };
        GameManager::UpdateMarchMenu.Add(Delegate<>::From([this] { ++marchMenu; }));
        GameManager::UpdateRally.Add(Delegate<>::From([this] { ++rallyEvents; }));
        GameManager::UpdateIncomingMarches.Add(Delegate<>::From([this] { ++incomingEvents; }));
        GameManager::UpdateCompletedQuests.Add(
            Delegate<int>::From([this](int n) { completed.push_back(n); }));
        GameManager::UpdateAvailableQuests.Add(
            Delegate<int>::From([this](int n) { available.push_back(n); }));
    }
    // The destructor body runs while the recording members still exist, so the lambdas that
    // capture this are released before their targets are.
    ~InitDataSocialTest() override { ClearSocialModel(); }

    // Runs only the quest and social step, with no login around it. The records below pile up over
    // several loads, so a test that loads twice either clears them or counts the sum.
    void Load(const std::string& player) { hub->LoadInitQuestsAndSocial(ParseJson(player)); }

    GameManager* hub = nullptr;
    // Holds the timers themselves, so tests can compare by identity and tell a replaced timer from
    // one that was updated in place.
    std::vector<std::shared_ptr<QueueTimer>> bars;
    std::vector<bool> ticks;
    // Stays empty until the hook is called, which tells "asked to hide" (false) from "not asked at
    // all".
    std::optional<bool> incomingButton;
    int goldButtonShown = 0;
    int goldTimerUpdates = 0;
    int vipEntryDisabled = 0;
    std::vector<bool> rallySign;
    int vipRedraws = 0;
    int unwinds = 0;
    int marchMenu = 0;
    int rallyEvents = 0;
    int incomingEvents = 0;
    // One entry per raise, holding the count that was sent. Comparing the whole vector therefore
    // checks both how often the event fired and with which numbers.
    std::vector<int> completed;
    std::vector<int> available;
};

// ===== Quests

TEST_F(InitDataSocialTest, CollectableDailyTasksComeFirstInTheirOrder) {
    struct Case {
        const char* statuses[3];
        std::vector<int> order;
    };
    // The sort is stable: in the first row only task 3 is completed, so it moves to the front
    // while 1 and 2 keep their order. In the second row 1 and 3 lead in the order they arrived,
    // and 2 follows.
    const Case cases[] = {
        {{"open", "open", "completed"}, {3, 1, 2}},
        {{"completed", "open", "completed"}, {1, 3, 2}},
        {{"open", "open", "open"}, {1, 2, 3}},
        {{"Completed", "completed ", "completed"}, {3, 1, 2}},  // exact text only
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so the previous row's count has to go before the
        // single-entry check at the end of the loop.
        available.clear();
        Load(fmt::format(R"({{"dailyTasks": [{{"id": 1, "status": "{}"}},
            {{"id": 2, "status": "{}"}}, {{"id": 3, "status": "{}"}}]}})",
                         c.statuses[0], c.statuses[1], c.statuses[2]));
        std::vector<int> ids;
        for (const auto& task : hub->dailyTasks) ids.push_back(task->Id);
        EXPECT_EQ(ids, c.order) << c.statuses[0] << c.statuses[1] << c.statuses[2];
        // Comparing against a string_view compares the text; two const char pointers would compare
        // addresses. For the row with "Completed" and "completed " this gives 1.
        const int collectable = static_cast<int>(std::count(
            std::begin(c.statuses), std::end(c.statuses), std::string_view("completed")));
        // One raise per load, sent even when nothing is collectable: the all-open row expects {0},
        // not an empty vector.
        EXPECT_EQ(available, std::vector<int>{collectable});
    }
}

TEST_F(InitDataSocialTest, EachQuestListRecountsTheBadgesOverTheListsLoadedSoFar) {
    // An earlier completed quest makes the replacement visible: if the empty list did not clear
    // it, the first completed count would be 1 instead of 0.
    hub->dailyQuests.push_back(
        std::make_shared<DailyQuest>(ParseJson(R"({"status": "completed"})")));
    Load(R"({"dailyQuests": [],
             "allianceQuests": [{"id": 1, "status": "completed"}, {"id": 2, "status": "available"}],
             "vipQuests": [{"id": 3, "status": "available"}, {"id": 4, "status": "started"}]})");
    EXPECT_TRUE(hub->dailyQuests.empty());
    // The empty daily list already takes the earlier completed quest's tick away.
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 1}));
    // The tick follows the completed count raised at the same step: 0 gives false, and 1 gives
    // true twice.
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, true}));
    // After the daily list nothing is available, the alliance list brings quest 2, and the VIP
    // list adds quest 3. The started quest 4 counts neither as available nor as completed.
    EXPECT_EQ(available, (std::vector<int>{0, 1, 2}));
    // One redraw for each of the three lists, in step with the available counts.
    EXPECT_EQ(vipRedraws, 3);
    ASSERT_EQ(hub->vipQuests.size(), 2u);
    EXPECT_EQ(hub->vipQuests[1]->QuestStatus, AllianceQuest::Status::Started);
    EXPECT_EQ(vipEntryDisabled, 0);

    // Without "vipQuests" the entry stops taking touches and the list stays.
    Load("{}");
    EXPECT_EQ(vipEntryDisabled, 1);
    EXPECT_EQ(hub->vipQuests.size(), 2u);
}

TEST_F(InitDataSocialTest, TheAvailableCountWaitsForASubscriberAndCountsReachedChests) {
    // The fixture subscribes in its constructor, so its delegate has to be removed to reach the
    // state without a listener.
    GameManager::UpdateAvailableQuests.RemoveAll();
    Load(R"({"dailyQuests": [{"status": "available"}]})");
    EXPECT_EQ(vipRedraws, 0);  // nobody listens: no count, no redraw

    std::vector<int> counts;
    GameManager::UpdateAvailableQuests.Add(
        Delegate<int>::From([&counts](int n) { counts.push_back(n); }));
    // This load has no "dailyQuests", so the available quest of the first load is still held and
    // takes part in the count below.
    Load(R"({"thresholds": {"20": {"status": "collected"}, "40": {}, "60": {}}})");
    // Set by hand so the test does not depend on points: chests 20 and 40 are reached and 60 is
    // not. Chest 20 is already collected, which leaves 40 as the only chest that counts.
    for (const auto& chest : hub->dailyTaskThresholds) chest->CanBeCollected = chest->Key <= 40;
    hub->UpdateAllAvailableQuests();
    // The single entry also shows that loading the thresholds raises nothing by itself; the count
    // comes from the explicit call above.
    EXPECT_EQ(counts, std::vector<int>{2});  // the daily quest and chest 40
}

TEST_F(InitDataSocialTest, ThresholdsSkipNullAndBadEntriesAndKeepTheirOrder) {
    // A reward left from an earlier login, under a key the new data lacks, to prove that the
    // reward table is emptied and not merged.
    hub->dailyTasksThresholdRewards.emplace(99, Json::Array());
    LogCapture log;
    Load(R"({"thresholds": {"60": {"rewards": [{"id": 5, "amount": 1}]}, "20": null,
             "40": {"status": "collected", "rewards": []}, "x": {}, "80": 3, "40.0": {}}})");
    std::vector<int> keys;
    for (const auto& chest : hub->dailyTaskThresholds) keys.push_back(chest->Key);
    // The order is that of the JSON text, not of the numbers: 60 is written before 40 and stays
    // before it. A replacing chest takes over the place of the one it replaces.
    EXPECT_EQ(keys, (std::vector<int>{60, 40}));
    EXPECT_FALSE(hub->dailyTaskThresholds[0]->IsCollected);
    // "40.0" names 40 again: the later chest (not collected, no rewards) replaces the first.
    EXPECT_FALSE(hub->dailyTaskThresholds[1]->IsCollected);
    // The reward entry is overwritten together with the chest: the first 40 had an empty array,
    // the later one has no "rewards", so null is what remains.
    EXPECT_TRUE(hub->dailyTasksThresholdRewards.at(40).IsNull());
    EXPECT_FALSE(hub->dailyTasksThresholdRewards.contains(99));
    ASSERT_TRUE(hub->dailyTasksThresholdRewards.contains(60));
    EXPECT_EQ(hub->dailyTasksThresholdRewards.at(60).Size(), 1u);
    EXPECT_EQ(log.Count("\"thresholds\""), 4u);  // null, "x", a number, 40 again
}

TEST_F(InitDataSocialTest, LoginTimersReplaceTheHeldOnesAndSetTheirFlags) {
    Game& game = Game::Instance();
    struct Kind {
        const char* key;
        // A function and not a stored pointer, because the load swaps the timer and the test needs
        // the value both before and after it.
        std::function<std::shared_ptr<QueueTimer>()> held;
        bool* flag;
    };
    const Kind kinds[] = {
        {"dailyQuestsTimer", [&] { return game.DailyQuestTimer; },
         &GameManager::isDailyQuestInProgress},
        {"allianceQuestsTimer", [&] { return game.AllianceQuestTimer; },
         &GameManager::isAllianceQuestInProgress},
        {"vipQuestsTimer", [&] { return game.VipQuestTimer; }, &GameManager::isVipQuestInProgress},
        {"healTroopsTimer", [&] { return game.HealTimer; },
         &GameManager::isHealingTroopsInProgress},
    };
    for (const Kind& kind : kinds) {
        // The order matters: the pass with 30 installs a running timer, so the pass with 0 has one
        // to replace and can check that it is ended. In the first pass the fixture has left
        // nothing held.
        for (int left : {30, 0}) {
            const auto before = kind.held();
            bars.clear();
            unwinds = 0;
            *kind.flag = false;  // as the hub's reset leaves it before each login
            Load(fmt::format(R"({{"{}": {{"time_left": {}, "real_time": 60}}}})", kind.key, left));
            const auto now = kind.held();
            ASSERT_TRUE(now) << kind.key;
            EXPECT_NE(now, before);
            if (before) EXPECT_LE(before->TimeLeft(), 0) << "the replaced timer ends";
            EXPECT_EQ(now->TimeLeft(), left);
            EXPECT_EQ(now->RealTime(), 60);
            // A timer run out is stored all the same, with the flag off.
            EXPECT_EQ(*kind.flag, left > 0) << kind.key;
            // Shared pointers compare by address, so this proves that the bar was given the very
            // timer now held in the model, and just once.
            EXPECT_EQ(bars, std::vector<std::shared_ptr<QueueTimer>>{now});
            EXPECT_EQ(unwinds, 1);
        }
    }
    EXPECT_EQ(game.DailyQuestTimer->GetStringType(), "dailyQuest");
    EXPECT_EQ(game.AllianceQuestTimer->GetStringType(), "allianceQuest");
    EXPECT_EQ(game.VipQuestTimer->GetVideAdStringType(), "vipQuest");
    EXPECT_EQ(game.HealTimer->GetStringType(), "healTroops");
}

TEST_F(InitDataSocialTest, ARunningJobsTimerOnlyTakesTheNewTimes) {
    Game& game = Game::Instance();
    // The amounts 12 and 3 differ on purpose: they tell whether the held timer survived or the new
    // one took its place.
    auto running = std::make_shared<HealTroopsTimer>(
        ParseJson(R"({"time_left": 100, "real_time": 200, "amount": 12})"));
    game.HealTimer = running;
    // An in-place update needs both a set flag and a held timer. With the flag off, as in the test
    // above, the held timer is replaced.
    GameManager::isHealingTroopsInProgress = true;
    // Calls the setter directly with the flag still on, the state of a job that is running when
    // new times arrive.
    hub->SetHealTroopsTimer(std::make_shared<HealTroopsTimer>(
        ParseJson(R"({"time_left": 40, "real_time": 90, "amount": 3})")));
    EXPECT_EQ(game.HealTimer, running);
    EXPECT_EQ(running->TimeLeft(), 40);
    EXPECT_EQ(running->RealTime(), 90);
    // Only the two times are taken over. The amount stays with the running job, so 12 remains
    // although the new timer says 3.
    EXPECT_EQ(running->Amount(), 12u);
    // The running timer already has its bar, so no second one is asked for and no window is
    // unwound.
    EXPECT_TRUE(bars.empty());
    EXPECT_EQ(unwinds, 0);

    // A set flag without a held timer still installs the new one.
    GameManager::isDailyQuestInProgress = true;
    hub->SetDailyQuestTimer(std::make_shared<DailyQuestTimer>(ParseJson(R"({"time_left": 5})")));
    ASSERT_TRUE(game.DailyQuestTimer);
    EXPECT_EQ(bars.size(), 1u);
}

// ===== Marches

TEST_F(InitDataSocialTest, ActiveMarchesAndGatheringsRebuildTheirListsWithOneTimerPerId) {
    Game& game = Game::Instance();
    // March 99 is not in the data below, so it must be gone after the load; this separates a
    // rebuilt list from an extended one.
    hub->m_PlayerMarchesInfo.push_back(
        std::make_shared<PlayerMarchCacheResource>(ParseJson(R"({"id": 99})")));
    // March 1 and gathering 5 come twice with different times (30 then 12, 100 then 80), so the
    // checks can tell which occurrence won.
    const std::string player = R"({
        "activeMarches": [{"id": 1, "type": 1, "time_left": 30, "real_time": 60},
                          {"id": 2, "type": 3, "time_left": 10},
                          {"id": 1, "type": 1, "time_left": 12, "real_time": 60}],
        "gatherings": [{"id": 5, "resource_type": 4, "time_left": 100, "x": 10, "y": 20},
                       {"id": 5, "resource_type": 4, "time_left": 80, "x": 10, "y": 20}]})";
    int views = 0;
    GameManager::UpdateActiveMarchesViews.Add(Delegate<>::From([&views] { ++views; }));
    Load(player);
    std::vector<std::uint64_t> marches;
    for (const auto& m : hub->m_PlayerMarchesInfo) marches.push_back(m->MarchID());
    // A repeated id drops the earlier entry and is appended: 1, then 1 and 2, then 2 and 1. The
    // timers behave differently: march 1 keeps its first place in MarchTimers and only its time
    // changes.
    EXPECT_EQ(marches, (std::vector<std::uint64_t>{2, 1}));
    ASSERT_EQ(game.MarchTimers.size(), 2u);
    EXPECT_EQ(game.MarchTimers[0]->MarchID(), 1u);
    EXPECT_EQ(game.MarchTimers[0]->TimeLeft(), 12);  // the repeated march's time, in place
    ASSERT_EQ(hub->m_PlayerGatheringsInfo.size(), 1u);
    ASSERT_EQ(game.GatheringTimers.size(), 1u);
    EXPECT_EQ(game.GatheringTimers[0]->TimeLeft(), 80);  // updated, not ended
    EXPECT_EQ(bars.size(), 3u);                          // two march bars, one gathering bar
    // Five matches the three march and two gathering elements, so a repeated element raises the
    // event too.
    EXPECT_EQ(views, 5);
    // The delegate refers to the local counter, which ends before the fixture's destructor would
    // clear the event.
    GameManager::UpdateActiveMarchesViews.RemoveAll();

    // A second login with the same data leaves the same lists and timers.
    Load(player);
    EXPECT_EQ(hub->m_PlayerMarchesInfo.size(), 2u);
    EXPECT_EQ(hub->m_PlayerGatheringsInfo.size(), 1u);
    EXPECT_EQ(game.MarchTimers.size(), 2u);
    EXPECT_EQ(game.GatheringTimers.size(), 1u);
    // No new bar for the second login: the march and gathering timers are found by id and updated,
    // not created again.
    EXPECT_EQ(bars.size(), 3u);
}

TEST_F(InitDataSocialTest, TheIncomingMarchButtonNeedsMarchesAndAWatchtower) {
    struct Case {
        const char* marches;
        bool watchtower;
        std::size_t listed;
        bool shown;
    };
    // With two marches listed the watchtower alone decides, and with a watchtower an empty list
    // still hides the button. The marches are stored in either case; only the button depends on
    // the building.
    const Case cases[] = {
        {R"([{"id": 1, "type": 1}, {"id": 2, "type": 4}])", false, 2, false},
        {R"([{"id": 1, "type": 1}, {"id": 2, "type": 4}])", true, 2, true},
        {"[]", true, 0, false},
    };
    for (const Case& c : cases) {
        Game::Instance().hasWatchtowerBuilding = c.watchtower;
        // Reset so the check below cannot pass on the previous row's answer.
        incomingButton.reset();
        incomingEvents = 0;
        Load(fmt::format(R"({{"incomingMarches": {}}})", c.marches));
        EXPECT_EQ(hub->m_PlayerIncomingMarches.size(), c.listed) << c.marches;
        // An empty optional is not equal to false, so the hidden rows also require that the hook
        // was called and told to hide.
        EXPECT_EQ(incomingButton, c.shown) << c.marches << c.watchtower;
        EXPECT_EQ(incomingEvents, 1);
    }
}

TEST_F(InitDataSocialTest, RalliesFillTheirTablesAndStartTheTimersOfThoseThePlayerJoined) {
    Game& game = Game::Instance();
    // Player 7 is a member of rallies 40 and 60 but not of 50. All three are stored under their
    // owner's id, yet only the joined ones count as marches and get a start timer.
    Load(R"({"rallies": [
                {"minutes": 15, "startAt": "2030-01-01T10:00:00.000Z",
                 "owner": {"id": 40, "allianceId": 3},
                 "members": [{"player": {"id": 7}}, {"player": {"id": 41}}]},
                {"minutes": 60, "owner": {"id": 50, "allianceId": 3},
                 "members": [{"player": {"id": 51}}]}],
             "defensiveRallies": [{"minutes": 30, "owner": {"id": 60, "allianceId": 8},
                                   "members": [{"player": {"id": 7}}]}]})");
    ASSERT_EQ(game.Rallies.size(), 2u);
    ASSERT_EQ(game.DefensiveRallies.size(), 1u);
    EXPECT_TRUE(game.Rallies.at(40)->CountsAsMarch);
    EXPECT_FALSE(game.Rallies.at(50)->CountsAsMarch);
    EXPECT_FALSE(game.DefensiveRallies.at(60)->IsOffensive);
    ASSERT_EQ(game.StartRallyTimers.size(), 2u);
    // Timers follow the processing order, offensive rallies before defensive ones, and each points
    // at the same object the table holds.
    EXPECT_EQ(game.StartRallyTimers[0]->ActiveRally, game.Rallies.at(40));
    EXPECT_EQ(game.StartRallyTimers[1]->ActiveRally, game.DefensiveRallies.at(60));
    EXPECT_EQ(bars.size(), 2u);
    EXPECT_EQ(rallySign, (std::vector<bool>{true, true}));  // rally 40 waits 15 minutes
    // The march menu is refreshed once for each of the two keys, but this event is raised only for
    // the defensive list; the table in the next test shows that an empty one is enough.
    EXPECT_EQ(rallyEvents, 1);
    EXPECT_EQ(marchMenu, 2);

    // The same rally again keeps one timer, updated in place.
    Load(R"({"rallies": [{"minutes": 15, "owner": {"id": 40, "allianceId": 3},
                          "members": [{"player": {"id": 7}}]}]})");
    // The timer of rally 40 is recognised and updated although the load builds its rally anew. The
    // timer of rally 60 stays too, as this load does not mention the defensive list.
    EXPECT_EQ(game.StartRallyTimers.size(), 2u);
    EXPECT_EQ(bars.size(), 2u);
}

TEST_F(InitDataSocialTest, RallyKeysOfAnotherKindAddNothingButStillRaiseTheirEvents) {
    struct Case {
        const char* player;
        int rallyEvents;
    };
    // The value's kind decides: an object or null is not taken as a list and raises no rally
    // event, while an empty array is a valid list and does.
    const Case cases[] = {
        {R"({"rallies": {}})", 0},
        {R"({"rallies": null})", 0},
        {R"({"defensiveRallies": {}})", 0},
        {R"({"defensiveRallies": []})", 1},
    };
    for (const Case& c : cases) {
        marchMenu = rallyEvents = 0;
        rallySign.clear();
        Load(c.player);
        EXPECT_TRUE(Game::Instance().Rallies.empty()) << c.player;
        EXPECT_TRUE(Game::Instance().DefensiveRallies.empty());
        // The menu refresh and the sign are driven by the key being there, not by a usable value,
        // so they also happen for the rows that add nothing.
        EXPECT_EQ(marchMenu, 1) << c.player;
        EXPECT_EQ(rallySign, std::vector<bool>{false}) << c.player;
        EXPECT_EQ(rallyEvents, c.rallyEvents) << c.player;
    }
}

TEST_F(InitDataSocialTest, TheRallySignCountsRalliesWaitingFiveToFifteenMinutes) {
    // Both ends are inclusive, so each is tested with its neighbour: 4 and 16 are out, 5 and 15
    // are in.
    for (const auto& [minutes, shown] :
         std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {15, true}, {16, false}}) {
        // Leaves just this row's rally for the sign to count.
        Game::Instance().Rallies.clear();
        rallySign.clear();
        Load(fmt::format(R"({{"rallies": [{{"minutes": {}, "owner": {{"id": 1}}}}]}})", minutes));
        EXPECT_EQ(rallySign, std::vector<bool>{shown}) << minutes;
    }
}

TEST_F(InitDataSocialTest, ReinforcementsAreKeptByPlayerAndTheWonderOnesNegated) {
    Game& game = Game::Instance();
    // The keys become 12, -3 and 12 again. The negative sign keeps a player's reinforcement at the
    // wonder apart from an ordinary one of the same player, which would otherwise overwrite it in
    // the table.
    Load(R"({"reinforcements": {"activeMarches": [
                {"playerId": 12, "player": "Ann", "allianceAcronym": "AB", "troopCount": 300,
                 "x": 10, "y": 20},
                {"playerId": 3, "x": 256, "y": 512, "troopCount": 50},
                {"playerId": 12, "troopCount": 400}]}})");
    ASSERT_EQ(game.ActiveReinforcements.size(), 2u);
    EXPECT_EQ(game.ActiveReinforcements.at(12)->Troops, 400u);  // the last one stands
    EXPECT_EQ(game.ActiveReinforcements.at(-3)->Troops, 50u);
    // One refresh for the whole list, not one per reinforcement.
    EXPECT_EQ(marchMenu, 1);

    // Neither value has an "activeMarches" list, so the two held entries stay, but the march menu
    // is refreshed all the same.
    for (const char* player : {R"({"reinforcements": {}})", R"({"reinforcements": []})"}) {
        marchMenu = 0;
        Load(player);
        EXPECT_EQ(marchMenu, 1) << player;
        EXPECT_EQ(game.ActiveReinforcements.size(), 2u);
    }
}

// ===== Social lists and numbers

TEST_F(InitDataSocialTest, GoldGiftsReplaceTheListAndShowTheButtonOnlyWithAGift) {
    struct Case {
        const char* gifts;
        std::size_t listed;
        int shown;
    };
    // Two gifts still show the button once, as the hook is called per list. The null element is
    // skipped, which leaves the same empty list as "[]".
    const Case cases[] = {
        {R"([{"senderId": "a", "sentOn": "2030-01-01T10:00:00.000Z", "collected": "yes"},
             {"senderId": "b"}])",
         2, 1},
        {"[]", 0, 0},
        {"[null]", 0, 0},  // nothing for the countdown to read: the button stays as it was
    };
    for (const Case& c : cases) {
        goldButtonShown = goldTimerUpdates = 0;
        // Planted again for each row: the expected sizes hold only if the old gift is cleared,
        // even when the new list is empty.
        hub->fbGoldReceived.push_back(std::make_shared<FBGoldReceived>(std::string("old")));
        Load(fmt::format(R"({{"fbGoldReceived": {}}})", c.gifts));
        EXPECT_EQ(hub->fbGoldReceived.size(), c.listed) << c.gifts;
        EXPECT_EQ(goldButtonShown, c.shown) << c.gifts;
        EXPECT_EQ(goldTimerUpdates, c.shown) << c.gifts;
    }
}

TEST_F(InitDataSocialTest, KnightsOfTheConfigurationBecomeHired) {
    Game& game = Game::Instance();
    // Login data can only hire knights that are already in this table, so it is filled first, as
    // the configuration would.
    for (std::uint32_t id : {1u, 2u, 3u})
        game.Knights[id] = std::make_shared<Knight>(id, ParseJson(R"({"name": "K"})"));
    const DateTime old = *Utils::GetDateValue(std::string_view("2029-01-01T00:00:00.000Z"));
    // A date already present shows whether an unreadable "finishAt" keeps the old value or wipes
    // it.
    game.Knights[3]->ExpireTime = old;
    // Four cases in one list: a readable date, no date, a text that is no date, and an id that is
    // not configured. The first three hire the knight whatever the date is.
    Load(R"({"knights": [{"id": 1, "finishAt": "2030-01-01T10:00:00.000Z"}, {"id": 2},
                         {"id": 3, "finishAt": "soon"}, {"id": 9, "finishAt": "2030-01-01T10:00:00.000Z"}]})");
    EXPECT_TRUE(game.Knights[1]->IsHired);
    EXPECT_EQ(game.Knights[1]->ExpireTime,
              *Utils::GetDateValue(std::string_view("2030-01-01T10:00:00.000Z")));
    EXPECT_TRUE(game.Knights[2]->IsHired);
    EXPECT_EQ(game.Knights[2]->ExpireTime, kZeroDateTime);
    EXPECT_TRUE(game.Knights[3]->IsHired);
    // "soon" cannot be read, so the earlier date stays while the knight is hired anyway.
    EXPECT_EQ(game.Knights[3]->ExpireTime, old);
    EXPECT_EQ(game.Knights.size(), 3u);  // the unknown knight is not added
}

TEST_F(InitDataSocialTest, NumbersSocialListsAndStaminaLand) {
    Game& game = Game::Instance();
    std::vector<std::string> secretGifts;
    SocialHooks::SetSecretGift = [&](const Json& gift) { secretGifts.push_back(gift.Write()); };
    // The bookmark capacity is given as text on purpose: "12" has to land as the number 12.
    const std::string player = R"({"points": 35, "fbGoldCollected": 4, "bookmarkCapacity": "12",
        "alliancePoints": {"total": 900, "pointsFromHelping": 40},
        "facebookInvites": ["t1", "t2"],
        "blockedUsers": [{"id": 5, "userName": "Bo", "allianceAcronym": "XY"}, {"id": 6}],
        "secretGift": {"timeLeft": 60, "itemId": "chest"},
        "stamina": {"amount": 10, "production": 3600, "capacity": 100}})";
    Load(player);
    EXPECT_EQ(game.DailyTasksPoints, 35u);
    EXPECT_EQ(game.FBGoldCollectedCount, 4);
    EXPECT_EQ(game.BookmarksCapacity, 12u);
    EXPECT_EQ(game.AlliancePoints, 900);
    EXPECT_EQ(game.HelpAlliancePoints, 40);
    EXPECT_EQ(game.FacebookInvites, (std::vector<std::string>{"t1", "t2"}));
    ASSERT_EQ(hub->blockedUsers.size(), 2u);
    EXPECT_EQ(hub->blockedUsers.at(5)->UserName(), "Bo");
    EXPECT_TRUE(hub->CheckIfUserIsBlocked(6));
    EXPECT_EQ(secretGifts.size(), 1u);
    ASSERT_TRUE(game.HeroHandler->Stamina);
    EXPECT_EQ(game.HeroHandler->Stamina->Capacity(), 100);

    // A re-login with the same data holds every invitation once; the other lists are rebuilt.
    Load(player);
    EXPECT_EQ(game.FacebookInvites, (std::vector<std::string>{"t1", "t2"}));
    // The size would stay 2 either way if the ids merely overwrote each other, since blocked users
    // are kept by id.
    EXPECT_EQ(hub->blockedUsers.size(), 2u);

    // The alliance points are read without a presence test.
    Load(R"({"alliancePoints": {}})");
    // Both fields are absent here, so each is written as 0 over the 900 and 40 of the earlier
    // loads instead of being left alone.
    EXPECT_EQ(game.AlliancePoints, 0);
    EXPECT_EQ(game.HelpAlliancePoints, 0);
}

TEST_F(InitDataSocialTest, AValueOfAnotherKindIsSkippedWithOneLine) {
    Game& game = Game::Instance();
    // A value other than 0 makes a skipped write distinguishable from one that fell back to zero.
    game.DailyTasksPoints = 5;
    hub->dailyQuests.push_back(std::make_shared<DailyQuest>(ParseJson("{}")));
    LogCapture log;
    Load(R"({"points": {"n": 1}, "dailyQuests": {}, "blockedUsers": "none", "stamina": [],
             "knights": {"1": {}}, "alliancePoints": 3})");
    EXPECT_EQ(game.DailyTasksPoints, 5u);
    // The kind is checked before the list is cleared, so a malformed value costs nothing that was
    // already loaded.
    EXPECT_EQ(hub->dailyQuests.size(), 1u);
    // A skipped list does not recount the badges either; no completed count was sent.
    EXPECT_TRUE(completed.empty());
    for (const char* key : {"\"points\"", "\"dailyQuests\"", "\"blockedUsers\"", "\"stamina\"",
                            "\"knights\"", "\"alliancePoints\""})
        EXPECT_EQ(log.Count(key), 1u) << key;
}

// Each list's null element is skipped with one line naming it, and the next element lands.
TEST_F(InitDataSocialTest, ANullElementIsSkippedWithOneLine) {
    Game& game = Game::Instance();
    // Needed for the "knights" row, because an id missing from this table would not be hired and
    // its count would stay 0.
    game.Knights[1] = std::make_shared<Knight>(1, ParseJson("{}"));
    struct Case {
        const char* key;
        const char* element;
        std::function<std::size_t()> count;
    };
    // Each element carries the least its list needs to be stored, for example an id for a march or
    // an owner for a rally. The knights row counts the hired flag, as that table does not grow on
    // login.
    const Case cases[] = {
        {"dailyQuests", "{}", [&] { return hub->dailyQuests.size(); }},
        {"dailyTasks", "{}", [&] { return hub->dailyTasks.size(); }},
        {"allianceQuests", "{}", [&] { return hub->allianceQuests.size(); }},
        {"vipQuests", "{}", [&] { return hub->vipQuests.size(); }},
        {"activeMarches", R"({"id": 3})", [&] { return hub->m_PlayerMarchesInfo.size(); }},
        {"incomingMarches", "{}", [&] { return hub->m_PlayerIncomingMarches.size(); }},
        {"gatherings", R"({"id": 3})", [&] { return hub->m_PlayerGatheringsInfo.size(); }},
        {"fbGoldReceived", "{}", [&] { return hub->fbGoldReceived.size(); }},
        {"blockedUsers", R"({"id": 2})", [&] { return hub->blockedUsers.size(); }},
        {"facebookInvites", R"("token")", [&] { return game.FacebookInvites.size(); }},
        {"rallies", R"({"owner": {"id": 2}})", [&] { return game.Rallies.size(); }},
        {"defensiveRallies", R"({"owner": {"id": 2}})",
         [&] { return game.DefensiveRallies.size(); }},
        {"knights", R"({"id": 1})",
         [&] { return static_cast<std::size_t>(game.Knights[1]->IsHired); }},
    };
    for (const Case& c : cases) {
        // A fresh capture per row keeps the count below to the lines of this load alone.
        LogCapture log;
        Load(fmt::format(R"({{"{}": [null, {}]}})", c.key, c.element));
        // Exactly 1 covers both halves: 2 would mean that the null was stored, 0 that it stopped
        // the rest of the list.
        EXPECT_EQ(c.count(), 1u) << c.key;
        EXPECT_EQ(log.Count(fmt::format("\"{}\"[0]", c.key)), 1u) << c.key;
    }
    LogCapture log;
    Load(R"({"reinforcements": {"activeMarches": [null, {"playerId": 4}]}})");
    EXPECT_EQ(game.ActiveReinforcements.size(), 1u);
    // The list is nested, so its line names the full path and not just "activeMarches", which is
    // also a key of its own at the top level.
    EXPECT_EQ(log.Count("\"reinforcements.activeMarches\"[0]"), 1u);
}

}  // namespace
}  // namespace zolt
