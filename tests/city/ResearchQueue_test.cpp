// The research queue without a server: the research timer record, the refresh and finish pushes
// (what lands at once, what the window task does, what a full queue keeps), the player's research
// help entry, the test that every research is at its maximum, and the actions' failures.
#include "city/CityScene.h"
#include "city/Research.h"
#include "city/ResearchTimer.h"
#include "city/UICityView.h"
#include "city/support/CityFixture.h"
#include "core/ModelHooks.h"
#include "data/BuildingsTypes.h"
#include "data/ResearchTypes.h"
#include "support/GameServicesStandIn.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

class ResearchQueueTest : public CityTest {
protected:
    ResearchQueueTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        CityScene::InstallSlots();  // the queue's bar and idle rows of the scene
        Queue().ClearQueue();
        GameManager::isResearchInProgress = false;
        Game::Instance().ResearchTimer = nullptr;
        GameManager::UpdateHelpRequestsView.Add(Delegate<>::From([this] { ++helpViews; }));
    }
    ~ResearchQueueTest() override {
        GameManager::isResearchInProgress = false;
        Game::Instance().ResearchTimer = nullptr;
        Game::Instance().UserHelpRequests = engine::Json::Array();
        ModelHooks::LogActionCityView = nullptr;
        Queue().ClearQueue();
        UIWindow::CloseAll();
    }

    static UIQueue& Queue() { return *UIHooks::Hub()->uiScripts->uiQueue; }
    // The queue's bar of a timer, or null.
    static UIQueueTimer* BarOf(const std::shared_ptr<QueueTimer>& timer) {
        for (UIQueueTimer* bar : Queue().gameObject().GetComponentsInChildren<UIQueueTimer>(
                 engine::Inactive::Include))
            if (bar->QueueTimer() == timer) return bar;
        return nullptr;
    }
    static bool IdleResearchRow() {
        return Queue().gameObject().Find(std::string(UIQueue::kResearchRow)) != nullptr;
    }
    void OpenStore() {
        UIWindow::Show(UIHooks::Hub()->uiWindows->store.get(), true);
        Step();
        ASSERT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->store.get());
    }
    bool AtRoot() const {
        return UIWindow::current() == UIHooks::Hub()->uiWindows->cityView.get();
    }
    static std::string Description(int type, int level) {
        return fmt::format("{} {} {} {}", ScriptLocalization::Research(),
                           ResearchTypes::Name(static_cast<ResearchTypes::Type>(type)),
                           ScriptLocalization::Level(), level);
    }
    static const engine::Json* OwnEntry() {
        for (const engine::Json& entry : Game::Instance().UserHelpRequests.Elements())
            if (entry.Find("type") && entry.Find("type")->Text() == "research") return &entry;
        return nullptr;
    }

    Game& game = Game::Instance();
    int helpViews = 0;
};

TEST_F(ResearchQueueTest, TheRecordReadsItsKeysAndNamesItsResearch) {
    struct Case {
        std::string_view message;
        int type, level, requested, received;
        std::string description;
    };
    const std::string research = ScriptLocalization::Research();
    const std::string level = ScriptLocalization::Level();
    const Case cases[] = {
        {R"({"time_left": 60, "real_time": 90, "type": 10, "level": 3, "helps_requested": 2,
             "helps_received": 1})",
         10, 3, 2, 1, Description(10, 3)},
        // Absent keys stay 0; the type 0 has no name.
        {R"({})", 0, 0, 0, 0, fmt::format("{} {} 0", research, level)},
        // A type past the catalogue gets no name; one past a byte reads 0.
        {R"({"type": 200, "level": 2})", 200, 2, 0, 0, fmt::format("{} {} 2", research, level)},
        {R"({"type": 300, "level": 256})", 0, 0, 0, 0, fmt::format("{} {} 0", research, level)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ResearchTimer timer(ParseJson(c.message));
        EXPECT_EQ(timer.TypeId(), c.type);
        EXPECT_EQ(timer.Level(), c.level);
        EXPECT_EQ(timer.HelpsRequested(), c.requested);
        EXPECT_EQ(timer.HelpReceived(), c.received);
        EXPECT_EQ(timer.isHelpRequested(), c.requested != 0);
        EXPECT_EQ(timer.Description(), c.description);
        EXPECT_EQ(timer.GetStringType(), "research");
        EXPECT_EQ(timer.GetVideAdStringType(), "research");
    }
    std::vector<std::string> logged;
    ModelHooks::LogActionCityView = [&](const std::vector<std::string>& texts) {
        logged = texts;
    };
    ResearchTimer(ParseJson("{}")).Log();
    EXPECT_EQ(logged, (std::vector<std::string>{"Request Help", "Request Help Research"}));
}

TEST_F(ResearchQueueTest, TheFirstRefreshInstallsLaterOnesMoveItAndTheLastEndsIt) {
    GiveUser(7);
    OpenStore();
    Dispatch("onRefreshResearchTimer",
             R"({"time_left": 600, "real_time": 600, "type": 10, "level": 3,
                 "helps_requested": 0, "helps_received": 0})");
    // The record, the flag and the bar at once; the root window on a later frame.
    const auto first = game.ResearchTimer;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(GameManager::isResearchInProgress);
    UIQueueTimer* bar = BarOf(first);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->timerNameLabel->text(), Description(10, 3));
    EXPECT_EQ(bar->iconSprite->spriteName(), "research_icon");
    EXPECT_EQ(game.UserHelpRequests.Size(), 0u);  // both counts 0 and no entry
    EXPECT_EQ(helpViews, 0);
    EXPECT_FALSE(AtRoot());
    Drain();
    EXPECT_TRUE(AtRoot());
    EXPECT_FALSE(IdleResearchRow());

    // A help or a speed-up moves the same record; its kind, level, counts and text stay.
    OpenStore();
    Dispatch("onRefreshResearchTimer",
             R"({"time_left": 100, "real_time": 700, "type": 12, "level": 9,
                 "helps_requested": 5})");
    EXPECT_EQ(game.ResearchTimer, first);
    EXPECT_EQ(first->TimeLeft(), 100);
    EXPECT_EQ(first->RealTime(), 700);
    EXPECT_EQ(first->TypeId(), 10);
    EXPECT_EQ(first->HelpsRequested(), 0);
    EXPECT_EQ(first->Description(), Description(10, 3));
    // The player's entry takes the push's counts and the running research's kind.
    const engine::Json* entry = OwnEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Find("helps_requested")->Text(), "5");
    EXPECT_EQ(entry->Find("helps_received")->Text(), "0");
    EXPECT_EQ(entry->Find("what")->Text(), "10");
    EXPECT_EQ(entry->Find("level")->Text(), "3");
    EXPECT_EQ(entry->Find("playerName")->Text(), "Me");
    EXPECT_EQ(entry->Find("userId")->Text(), "7");
    EXPECT_EQ(helpViews, 1);
    Drain();
    EXPECT_FALSE(AtRoot());  // a move stays where the player is

    // Run out: the old record stays at 0 s, the flag goes and the idle row comes back.
    Dispatch("onRefreshResearchTimer", R"({"time_left": 0, "real_time": 700})");
    EXPECT_EQ(game.ResearchTimer, first);
    EXPECT_EQ(first->TimeLeft(), 0);
    EXPECT_FALSE(GameManager::isResearchInProgress);
    Drain();
    EXPECT_TRUE(AtRoot());
    EXPECT_TRUE(IdleResearchRow());

    // The next research replaces it, with a bar of its own.
    Dispatch("onRefreshResearchTimer", R"({"time_left": 50, "real_time": 50, "type": 2})");
    ASSERT_NE(game.ResearchTimer, first);
    EXPECT_NE(BarOf(game.ResearchTimer), nullptr);
    EXPECT_TRUE(GameManager::isResearchInProgress);
    Drain();
    EXPECT_FALSE(IdleResearchRow());
}

TEST_F(ResearchQueueTest, TheRefreshKeepsThePlayersResearchHelpEntry) {
    GiveUser(7);
    struct Case {
        std::string_view existing;  // the entries before the push
        std::string_view message;
        std::optional<std::pair<std::string, std::string>> entry;  // requested, received
        int views;
        std::size_t entries;
    };
    const Case cases[] = {
        // Without "helps_requested" the entry counts 1 requested, 0 received.
        {"[]", R"({"time_left": 60, "type": 4, "level": 1})", {{"1", "0"}}, 1, 1},
        // Both 0 and no entry: untouched, nothing raised.
        {"[]", R"({"time_left": 60, "helps_requested": 0, "helps_received": 0})", std::nullopt,
         0, 0},
        // Another member's entry and another kind of the player's are left; the player's own
        // research entry takes the counts, even both 0.
        {R"([{"userId": "8", "type": "research", "helps_requested": "3"},
             {"userId": "7", "type": "upgrade", "helps_requested": "3"},
             {"userId": 7, "type": "research", "helps_requested": "3", "helps_received": "2"}])",
         R"({"time_left": 60, "helps_requested": 0, "helps_received": 0})", {{"0", "0"}}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        game.UserHelpRequests = ParseJson(c.existing);
        helpViews = 0;
        GameManager::isResearchInProgress = false;
        Dispatch("onRefreshResearchTimer", c.message);
        EXPECT_EQ(helpViews, c.views);
        EXPECT_EQ(game.UserHelpRequests.Size(), c.entries);
        const engine::Json* entry = nullptr;
        for (const engine::Json& e : game.UserHelpRequests.Elements())
            if (e.Find("type")->Text() == "research" && e.Find("userId")->Text() == "7")
                entry = &e;
        ASSERT_EQ(entry != nullptr, c.entry.has_value());
        if (!entry) continue;
        EXPECT_EQ(entry->Find("helps_requested")->Text(), c.entry->first);
        EXPECT_EQ(entry->Find("helps_received")->Text(), c.entry->second);
    }
}

TEST_F(ResearchQueueTest, TheFinishEndsTheRecordAtOnceEvenWithTheQueueFull) {
    UIHooks::Hub()->uiScripts->uiCityView->PublishTiles();
    engine::widgets::Sprite& university = TileMarker(20, BuildingsTypes::UNIVERSITY);
    GameServicesStandIn gameServices(true);
    Dispatch("onRefreshResearchTimer", R"({"time_left": 600, "real_time": 600, "type": 10})");
    Drain();
    const auto timer = game.ResearchTimer;
    ASSERT_TRUE(GameManager::isResearchInProgress);

    FillQueue();
    Dispatch("onFinishResearchTimer", "{}");
    EXPECT_FALSE(GameManager::isResearchInProgress);
    EXPECT_LE(timer->TimeLeft(), 0);
    EXPECT_EQ(game.ResearchTimer, timer);  // kept until the next research replaces it
    EXPECT_TRUE(toasts.empty());
    Drain();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ResearchCompleted());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::ResearchCompletedNotificationDescription());
    EXPECT_EQ(toasts[0].icon, "research_icon");
    EXPECT_EQ(GameServicesStandIn::Achievements(),
              std::vector<std::string>{"achievement_researches"});
    EXPECT_TRUE(IdleResearchRow());
    EXPECT_EQ(university.spriteName(), "research_available_notification");
    EXPECT_TRUE(university.gameObject().activeSelf());

    // Without a record the finish only clears the flag and offers the row.
    game.ResearchTimer = nullptr;
    GameManager::isResearchInProgress = true;
    Dispatch("onFinishResearchTimer", "[]");
    EXPECT_FALSE(GameManager::isResearchInProgress);
    EXPECT_EQ(game.ResearchTimer, nullptr);
}

TEST_F(ResearchQueueTest, EveryResearchAtItsMaximumCountsOnlyConfiguredOnes) {
    struct Case {
        std::string_view what;
        int current, maximum;  // of research 5; every other one stands at 3 of 3
        bool reached;
    };
    const Case cases[] = {
        {"all at the maximum", 3, 3, true},
        {"one below", 2, 3, false},
        {"one whose maximum is 0", 0, 0, false},
        {"one at 0 of 0 though the rest are done", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t id = 1; id < ResearchTypes::Count; ++id) {
            game.Researches()[id]->SetMaxLevel(3);
            game.Researches()[id]->CurrentLevel = 3;
        }
        game.Researches()[5]->SetMaxLevel(c.maximum);
        game.Researches()[5]->CurrentLevel = static_cast<std::uint8_t>(c.current);
        EXPECT_EQ(GameManager::ResearchesMaxLevelReached(), c.reached);
    }
    // Slot 0 (no research) is not counted; the idle row goes when everything is done.
    game.Researches()[5]->SetMaxLevel(3);
    game.Researches()[5]->CurrentLevel = 3;
    game.Researches()[0]->SetMaxLevel(0);
    EXPECT_TRUE(GameManager::ResearchesMaxLevelReached());
    Queue().SetResearchAvailable();
    Drain();
    EXPECT_FALSE(IdleResearchRow());
}

TEST_F(ResearchQueueTest, AnActionThatNeverReachedTheServerChangesNothing) {
    OpenStore();
    hub->StartResearch(10, 1);
    hub->StartInstantResearch(10, 1, 16777217);
    Step(3);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("Request to city.researchHandler.start not sent"), 1u);
    EXPECT_EQ(log.Count("Request to city.researchHandler.instantResearch not sent"), 1u);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(AtRoot());
    EXPECT_EQ(game.ResearchTimer, nullptr);
    EXPECT_FALSE(GameManager::isResearchInProgress);
}

}  // namespace
}  // namespace zolt::test
