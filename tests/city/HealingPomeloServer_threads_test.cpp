// The road of one heal, driven like a player against the real Pomelo test server (tests/server):
// the beds and the injured troops arrive by their pushes, the hospital queues all and heals; the
// request's body is the selection's text; the refresh push installs the timer and its bar, the
// injured-troops push empties the rows, the finish push brings the toast and clears the state.
// A refused heal changes nothing and unblocks the interface.
#include "city/HealTroopsTimer.h"
#include "city/UIBuildingDetails.h"
#include "city/UIHospital.h"
#include "city/support/CityFixture.h"
#include "core/BuildingCapacities.h"
#include "core/support/GameServerFixture.h"
#include "engine/RecordField.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

class HealingPomeloServer : public GameServerTest {
protected:
    HealingPomeloServer() { testClock = TestClock::Moving; }
    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIHospital& Hospital() { return *UIHooks::Hub()->uiScripts->uiHospital; }
    // The details window on the login's first hospital (tile 12), its hospital panel shown again.
    void OpenHospital() {
        GameManager::activeTileId = 12;
        if (UIWindow::current() != Windows().buildingDetails.get())
            UIWindow::Show(Windows().buildingDetails.get(), true);
        app->Step();
        UIHooks::Hub()->uiScripts->uiBuildingDetails->ShowDetails();
        app->Step(2);
        ASSERT_TRUE(Hospital().gameObject().activeInHierarchy());
    }
    void HealPush(std::string_view route) {
        ASSERT_TRUE(Ask("city.testHandler.healPush", fmt::format(R"({{"route": "{}"}})", route))
                        .Find("code"));
    }
    // The login's heal ended, the beds and the injured troops pushed, the root window shown.
    void PrepareHospital() {
        Connect();
        app->Step(2);
        UIModal::HideAll();
        UIWindow::CloseAll();
        UIWindow::Add(Windows().cityView.get());
        Windows().cityView->gameObject().SetActive(true);
        PushResources();
        HealPush("onFinishHealTroopsTimer");
        HealPush("onRefreshBuildingsCapacities");
        HealPush("onRefreshTroopsInjured");
        ASSERT_TRUE(Until([&] {
            return !GameManager::isHealingTroopsInProgress && game.UserInjuredTroops &&
                   game.BuildingCapacities && game.BuildingCapacities->GetHospitalBeds() == 200;
        }));
        app->RunFor(0.5);
        toasts.clear();
    }
};

TEST_F(HealingPomeloServer, OneHealFromTheHospitalToTheFinish) {
    PrepareHospital();
    if (HasFatalFailure()) return;
    OpenHospital();
    EXPECT_EQ(Hospital().Text(),
              "Footmen | 0 | 120\nLight Cavalry | 0 | 40\nLongbowmen | 0 | 15\n")
        << Hospital().Text();
    Hospital().queueAllButton->Click();
    ASSERT_TRUE(Hospital().healButton->isEnabled());
    Hospital().healButton->Click();
    ASSERT_TRUE(Until([&] { return game.HealTimer && GameManager::isHealingTroopsInProgress; }));
    ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.startHeal"),
              R"({"troops":"{\"1\":{\"1\":\"120\", \"3\":\"40\"}, \"2\":{\"2\":\"15\"}}","instant":false})");

    // The refresh: the timer and its bar, the root window.
    const auto timer = game.HealTimer;
    EXPECT_EQ(timer->Amount(), 175u);
    EXPECT_GT(timer->TimeLeft(), 0);
    app->RunFor(0.5);
    EXPECT_TRUE(HasQueueBar(timer.get()));
    EXPECT_FALSE(Windows().buildingDetails->gameObject().activeSelf());

    // The injured troops went: the hospital lists nothing.
    ASSERT_TRUE(Until([&] { return game.UserInjuredTroops && game.UserInjuredTroops->Size() == 0; }));
    OpenHospital();
    EXPECT_EQ(Hospital().Text(), "");
    EXPECT_TRUE(Hospital().healingNotice->activeSelf());
    UIWindow::CloseAll();

    // The finish: the toast and the state.
    HealPush("onFinishHealTroopsTimer");
    ASSERT_TRUE(Until([&] { return !GameManager::isHealingTroopsInProgress; }));
    app->RunFor(0.5);
    EXPECT_LE(timer->TimeLeft(), 0);
    bool finished = false;
    for (const auto& toast : toasts)
        finished |= toast.title == "Heal Finished" &&
                    toast.text == "You have finished healing the injured troops" &&
                    toast.icon == "heal_icon";
    EXPECT_TRUE(finished);
}

TEST_F(HealingPomeloServer, ARefusedHealChangesNothing) {
    PrepareHospital();
    if (HasFatalFailure()) return;
    // The server's own rule: "troops" not of the selection's form.
    EXPECT_EQ(GetField<int>(Ask("city.cityHandler.startHeal", R"({"troops": "[1]", "instant": false})"),
                            "code"),
              500);
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.scriptReply",
                                R"({"route": "city.cityHandler.startHeal", "reply": {"code": 500}})"),
                            "code"),
              200);
    OpenHospital();
    Hospital().queueAllButton->Click();
    const auto before = game.HealTimer;
    Hospital().healButton->Click();
    ASSERT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    app->RunFor(0.5);
    EXPECT_EQ(game.HealTimer, before);
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);
    EXPECT_TRUE(toasts.empty());
    EXPECT_NE(LastBody("city.cityHandler.startHeal").find(R"("instant":false)"), std::string::npos);
}

}  // namespace
}  // namespace zolt::test
