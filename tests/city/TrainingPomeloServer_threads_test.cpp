// The road of one training batch, driven like a player against the real Pomelo test server
// (tests/server): in the barracks an unlocked row opens the train troops menu, an amount is
// typed, the train button starts the batch; the refresh push installs its timer and bar and goes
// back to the root window, the finish push brings the toast and the idle row back, and the troops
// push raises the count the barracks shows when opened again.
#include "city/TrainTroopsTimer.h"
#include "city/Troop.h"
#include "city/UIBarracksWindow.h"
#include "city/UIBuildingDetails.h"
#include "city/UITrainTroopsMenu.h"
#include "core/Resource.h"
#include "city/support/CityFixture.h"
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Widgets.h"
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

class TrainingPomeloServer : public GameServerTest {
protected:
    TrainingPomeloServer() { testClock = TestClock::Moving; }
    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIBarracksWindow& Barracks() { return *UIHooks::Hub()->uiScripts->uiBarracks; }
    static UIQueue& Queue() { return *UIHooks::Hub()->uiScripts->uiQueue; }
    // The details window on the login's first barracks (tile 8), its barracks panel shown again.
    void OpenBarracks() {
        GameManager::activeTileId = 8;
        if (UIWindow::current() != Windows().buildingDetails.get())
            UIWindow::Show(Windows().buildingDetails.get(), true);
        app->Step();
        UIHooks::Hub()->uiScripts->uiBuildingDetails->ShowDetails();
        app->Step(2);
        ASSERT_TRUE(Barracks().gameObject().activeInHierarchy());
    }
    static w::Button& Footmen() {
        GameObject* row = Barracks().grid->gameObject().Find("Troop Tier: 1 Type: 1");
        EXPECT_NE(row, nullptr);
        return *row->GetComponent<w::Button>();
    }
};

TEST_F(TrainingPomeloServer, OneBatchFromTheBarracksToTheTroopCounts) {
    Connect();
    app->Step(2);
    ASSERT_EQ(GameManager::troops.size(), 20u);
    EXPECT_EQ(game.MaxTroopsTierLevel, 5);
    UIModal::HideAll();
    UIWindow::CloseAll();
    UIWindow::Add(Windows().cityView.get());
    Windows().cityView->gameObject().SetActive(true);
    app->RunFor(1.1);
    toasts.clear();
    // Food and wood for the footmen.
    PushResources();
    if (HasFatalFailure()) return;

    // The barracks, the footmen's row, two of them, train.
    OpenBarracks();
    Footmen().Click();
    app->Step();
    UITrainTroopsMenu& menu = *Barracks().trainTroopsMenu;
    ASSERT_TRUE(menu.gameObject().activeInHierarchy());
    menu.troops.amount->SetValue("2");
    menu.troops.amount->Submit();
    ASSERT_EQ(menu.troopNumber, 2u);
    ASSERT_TRUE(menu.troops.trainButton->isEnabled());
    menu.troops.trainButton->Click();
    ASSERT_TRUE(Until([&] { return game.TrainTimer != nullptr && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.startTrain"), R"({"tier":1,"type":1,"amount":2})");

    // The refresh push: the timer, its bar, the root window, the barracks' timer area.
    app->RunFor(0.5);
    const auto timer = game.TrainTimer;
    EXPECT_EQ(timer->Tier(), 1);
    EXPECT_EQ(timer->Type(), 1);
    EXPECT_EQ(timer->Amount(), 2u);
    EXPECT_EQ(timer->RealTime(), 24);
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgress);
    EXPECT_FALSE(Windows().buildingDetails->gameObject().activeSelf());
    EXPECT_TRUE(HasQueueBar(timer.get()));
    EXPECT_EQ(Queue().Child(UIQueue::kTrainRow), nullptr);
    OpenBarracks();
    EXPECT_TRUE(Barracks().timeDisplayHolder->gameObject().activeSelf());
    EXPECT_EQ(Barracks().timerDisplay->QueueTimer(), timer);
    EXPECT_NE(Barracks().Text().find("Footmen | 0 |"), std::string::npos) << Barracks().Text();
    UIWindow::CloseAll();

    // The finish: the flag, the toast, the idle row; then the counts.
    ASSERT_TRUE(Ask("city.testHandler.trainPush", R"({"route": "onFinishTrainTimer"})").Find("code"));
    ASSERT_TRUE(Until([&] { return game.UserTroops != nullptr; }));
    app->RunFor(0.5);
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_LE(timer->TimeLeft(), 0);
    EXPECT_NE(Queue().Child(UIQueue::kTrainRow), nullptr);
    bool completed = false;
    for (const auto& toast : toasts) completed |= toast.text == ScriptLocalization::TrainCompleted();
    EXPECT_TRUE(completed);
    OpenBarracks();
    EXPECT_NE(Barracks().Text().find("Footmen | 2 |"), std::string::npos) << Barracks().Text();
    EXPECT_NE(Barracks().Text().find("Total Troops: 2"), std::string::npos);
}

}  // namespace
}  // namespace zolt::test
