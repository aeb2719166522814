// The road of one research against the real Pomelo test server (tests/server), driven like a
// player: the requirements window's research button sends the start, the refresh push installs
// the research timer and its bar and goes back to the root window, a second refresh moves it, the
// finish push clears the flag with the "ResearchCompleted" toast, and the level push raises the
// level the trees show when they are opened again. Then an instant research at a price past
// 2^24, each request body read back from the server.
#include "city/Research.h"
#include "city/ResearchTimer.h"
#include "city/UIBuildingRequirements.h"
#include "city/UIResearchItem.h"
#include "city/UIResearchTrees.h"
#include "city/support/CityFixture.h"
#include "core/Resource.h"
#include "core/support/GameServerFixture.h"
#include "data/Requirements.h"
#include "engine/RecordField.h"
#include "engine/widgets/Events.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

class ResearchPomeloServer : public GameServerTest {
protected:
    ResearchPomeloServer() { testClock = TestClock::Moving; }
    void ClearFeature() override {
        GameManager::isResearchInProgress = false;
        Game::Instance().ResearchTimer = nullptr;
    }
    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    void ResearchPush(std::string_view route, std::string_view extra = "") {
        const engine::Json reply = Ask("city.testHandler.researchPush",
                                       fmt::format(R"({{"route": "{}"{}}})", route, extra));
        ASSERT_EQ(GetField<int>(reply, "code"), 200);
    }
};

TEST_F(ResearchPomeloServer, TheRoadOfOneResearchAndAnInstantOne) {
    Connect();
    app->Step(2);
    UIModal::HideAll();
    UIWindow::CloseAll();
    UIWindow::Add(Windows().cityView.get());
    Windows().cityView->gameObject().SetActive(true);
    app->RunFor(1.1);
    toasts.clear();
    // Resources for the first level (the shown top bar takes them into the model).
    MainScene::TopBar()->SetActive(true);
    ASSERT_EQ(GetField<int>(Ask("connector.testHandler.gamePushes",
                                R"({"count": 1, "routes": ["onRefreshResources"]})"),
                            "code"),
              200);
    ASSERT_TRUE(Until([&] {
        const auto food = game.getResource(4);
        return food && food->Amount() > 400;
    }));

    // The requirements of Construction at level 1, all met; its research button starts it.
    UIBuildingRequirements& requirements = *UIHooks::Hub()->uiScripts->uiBuildingRequirements;
    requirements.ShowResearchRequirements(ResearchTypes::Type::Economy_Construction);
    UIWindow::Show(Windows().buildingRequirements.get(), true);
    app->Step(3);
    ASSERT_EQ(UIWindow::current(), Windows().buildingRequirements.get());
    ASSERT_TRUE(requirements.areRequirementsMet);
    ASSERT_EQ(w::Click(requirements.header.buildButton->gameObject()), w::ClickResult::Clicked);
    ASSERT_TRUE(Until([&] { return game.ResearchTimer != nullptr && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.researchHandler.start"), R"({"researchType":"1","level":"1"})");
    const auto timer = game.ResearchTimer;
    EXPECT_EQ(timer->TypeId(), 1);
    EXPECT_EQ(timer->Level(), 1);
    EXPECT_EQ(timer->RealTime(), 90);  // the level's configured time
    EXPECT_TRUE(GameManager::isResearchInProgress);
    ASSERT_TRUE(Until([&] { return UIWindow::current() == Windows().cityView.get(); }));
    EXPECT_TRUE(HasQueueBar(timer.get()));

    // A second refresh moves the same record.
    ResearchPush("onRefreshResearchTimer", R"(, "time_left": 30)");
    ASSERT_TRUE(Until([&] { return timer->TimeLeft() <= 30; }));
    EXPECT_EQ(game.ResearchTimer, timer);
    EXPECT_TRUE(GameManager::isResearchInProgress);

    // The finish: the flag goes, the toast comes, then the new level.
    ResearchPush("onFinishResearchTimer");
    ASSERT_TRUE(Until([&] { return Research::LevelOf(1) == 1 && !toasts.empty(); }));
    EXPECT_FALSE(GameManager::isResearchInProgress);
    EXPECT_LE(timer->TimeLeft(), 0);
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ResearchCompleted());
    EXPECT_EQ(toasts.back().icon, "research_icon");

    // The trees show the new level when opened again.
    UIResearchTrees& trees = *UIHooks::Hub()->uiScripts->uiResearchTrees;
    trees.SetResearchCategory(ResearchTypes::Category::Economy);
    app->Step(2);
    UIResearchItem* item = nullptr;
    for (UIResearchItem* each :
         trees.researchCategories.Economy->GetComponentsInChildren<UIResearchItem>())
        if (each->researchType == ResearchTypes::Type::Economy_Construction) item = each;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->levelLabel->text(), fmt::format("{} 1/20", ScriptLocalization::Level()));

    // An instant research at a price no single-precision number holds: its exact text goes.
    toasts.clear();
    hub->StartInstantResearch(2, 1, 16777217);
    ASSERT_TRUE(Until([&] { return Research::LevelOf(2) == 1 && !GameManager::isUIBlocked; }));
    const std::int32_t realTime = game.Bonuses.GetResearchRealTime(
        game.Requirements->getTimeNeeded(Requirements::RequirementType::Research, 2, 1));
    EXPECT_EQ(LastBody("city.researchHandler.instantResearch"),
              fmt::format(R"({{"researchType":"2","level":"1","goldCost":"16777217","realTime":{}}})",
                          realTime));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ResearchCompleted());
    EXPECT_EQ(toasts[0].text,
              fmt::format("{} {} 1",
                          ResearchTypes::Name(ResearchTypes::Type::Economy_StoneProduction),
                          ScriptLocalization::Level()));
    EXPECT_EQ(UIWindow::current(), Windows().cityView.get());
}

}  // namespace
}  // namespace zolt::test
