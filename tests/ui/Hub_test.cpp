// The hub of the game scene as the scene builds it: its instance, the login reply, the first
// screen after the login data, pause and resume, the blocker and the snow switch.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/ModelFixture.h"
#include "data/AutoClicker.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIHooks.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using engine::LogCapture;
using engine::Preferences;

void ResetHubStatics() {
    GameManager::isUIBlocked = false;
    GameManager::isOnboardingActive = false;
    GameManager::isGuideActive = false;
    GameManager::isShuttingDown = false;
    GameManager::inCityView = true;
    GameManager::activeTileId = -1;
    GameManager::TaskQueue().Clear();
}

class HubTest : public ModelTest {
protected:
    HubTest() {
        HubHooks::Reset();
        UIHooks::Reset();
        ResetHubStatics();
        UIWindow::ClearHistory();
    }
    ~HubTest() override {
        HubHooks::Reset();
        UIHooks::Reset();
        AutoClicker::ResetHooks();
        ResetHubStatics();
    }

    // Builds the scene and counts the hub's resets (the first empties the city tiles).
    GameManager& Build() {
        GameManager* built = MainScene::Build();
        HubHooks::ClearCityTiles = [this] { ++resets; };
        Step();
        return *built;
    }
    engine::GameObject& Blocker() { return *UIHooks::Hub()->uiComponents->fullScreenPreloader; }

    // A user record: power, side (0 none), whether the side selection is offered.
    static void GiveUser(int power, int side, bool showSelect = true) {
        auto user = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"_id": "u1", "power": {}, "side": {}, "neverBeenInAlliance": true}})", power,
            side)));
        user->SetShowSelectPlayerSide(showSelect);
        Game::Instance().User = std::move(user);
    }

    int resets = 0;
};

TEST_F(HubTest, TheFirstHubStaysTheInstance) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& hub = Build();
    EXPECT_EQ(GameManager::Instance(), &hub);
    EXPECT_EQ(hub.m_GameInstance, &Game::Instance());

    engine::GameObject& other = MakeObject("Second hub");
    auto* second = other.AddComponent<GameManager>();
    Step();
    EXPECT_EQ(GameManager::Instance(), &hub);
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(other.IsPendingDestroy());
}

TEST_F(HubTest, StartResetsBlocksAndWaitsForTheLogin) {
    Build();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_TRUE(Blocker().activeSelf());
    EXPECT_EQ(GameManager::buildingTiles.size(), 53u);
}

TEST_F(HubTest, LoginReplyCodes) {
    GameManager& hub = Build();
    int freeGold = 0;
    HubHooks::ShowFreeGoldButton = [&](bool) { ++freeGold; };
    for (int code : {1003, 1004, 1005}) {
        hub.OnUserData(ParseJson(fmt::format(R"({{"code": {}, "msg": {{"user": {{"_id": "x"}}}}}})", code)));
        EXPECT_EQ(Game::Instance().User, nullptr) << code;
    }
    EXPECT_EQ(freeGold, 0);

    int initUsers = 0;
    GameManager::InitUser.Add(Delegate<const User&>::From([&](const User&) { ++initUsers; }));
    hub.OnUserData(ParseJson(R"({"code": 200, "msg": {"user": {"_id": "u1", "neverBeenInAlliance": true}}})"));
    ASSERT_NE(Game::Instance().User, nullptr);
    EXPECT_EQ(initUsers, 1);
    EXPECT_EQ(freeGold, 1);
    GameManager::InitUser.RemoveAll();

    // No "user": the record stays as it was.
    auto before = Game::Instance().User;
    hub.OnUserData(ParseJson(R"({"code": 200, "msg": {}})"));
    EXPECT_EQ(Game::Instance().User, before);
}

struct FirstScreenCase {
    const char* name;
    int side;
    bool sidePreference;
    bool showSelect;
    int power;
    bool onboardingDone;
    const char* expected;  // "daily", "onboarding", "side" or "none"
};

TEST_F(HubTest, FirstScreenAfterTheLoginData) {
    const FirstScreenCase cases[] = {
        {"side chosen, power 38", 1, false, true, 38, false, "daily"},
        {"side chosen, power 37", 1, false, true, 37, false, "onboarding"},
        {"side chosen, onboarding done", 2, false, true, 10, true, "daily"},
        {"side skipped before, power 37", 0, true, true, 37, false, "onboarding"},
        {"no side, selection offered", 0, false, true, 100, false, "side"},
        {"no side, selection not offered", 0, false, false, 100, false, "none"},
    };
    GameManager& hub = Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown = "none";
        HubHooks::ShowDailyRewardsWindow = [&] { shown = "daily"; };
        HubHooks::ActivateOnboarding = [&] { shown = "onboarding"; };
        HubHooks::ShowPlayerSideSelector = [&] { shown = "side"; };
        HubHooks::IsOnboardingCompleted = [&] { return c.onboardingDone; };
        Preferences::DeleteKey(GameManager::kSideSelectionDisplayedKey);
        if (c.sidePreference) Preferences::SetString(GameManager::kSideSelectionDisplayedKey, "true");
        Game::Instance().isDailyBonusAvailable = true;
        GameManager::isOnboardingActive = false;
        GiveUser(c.power, c.side, c.showSelect);

        GameManager::BlockUI();
        hub.FinishedLoadingGameRoutine();
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(GameManager::isOnboardingActive, std::string(c.expected) == "onboarding");
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
}

TEST_F(HubTest, PauseAndResume) {
    GameManager& hub = Build();
    LogCapture log;
    const int before = resets;

    // The platform's start-up notice: the log line only.
    app.SendApplicationPause(true);
    EXPECT_EQ(log.Count("--------------->>>>> application PAUSE BEFORE"), 1u);
    GameManager::UnBlockUI();
    app.SendApplicationPause(false);
    EXPECT_FALSE(hub.ignoreFirstPause);
    EXPECT_EQ(resets, before + 1);  // the resume logged in again
    EXPECT_TRUE(GameManager::isUIBlocked);

    // With the store open the session is kept: no block, no re-login.
    GameManager::UnBlockUI();
    UIWindow::Show(UIHooks::Hub()->uiWindows->store.get(), true);
    Step();
    app.SendApplicationPause(true);
    EXPECT_FALSE(GameManager::isUIBlocked);
    app.SendApplicationPause(false);
    EXPECT_EQ(resets, before + 1);

    // Without it the pause blocks and the resume logs in again.
    UIWindow::ShowClean(nullptr, true);
    Step(5);
    app.SendApplicationPause(true);
    EXPECT_TRUE(GameManager::isUIBlocked);
    app.SendApplicationPause(false);
    EXPECT_EQ(resets, before + 2);
}

TEST_F(HubTest, BlockerAndBottomLoader) {
    GameManager& hub = Build();
    GameManager::UnBlockUI();
    RunFor(1);
    ASSERT_FALSE(Blocker().activeSelf());

    // Under the connection overlay the flag is set and no preloader shows.
    UIHooks::SetConnectionProblemOverlayCheck([] { return true; });
    GameManager::BlockUI();
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_FALSE(Blocker().activeSelf());
    UIHooks::SetConnectionProblemOverlayCheck(nullptr);

    // The re-login blocks whatever its caller asks.
    GameManager::UnBlockUI();
    hub.InitGame(std::nullopt, false);
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_TRUE(Blocker().activeSelf());

    engine::GameObject& loader = *UIHooks::Hub()->uiComponents->bottomLeftPreloader;
    hub.ManageBottomLoader(true);
    hub.ManageBottomLoader(true);
    hub.ManageBottomLoader(false);
    EXPECT_TRUE(loader.activeSelf());
    hub.ManageBottomLoader(false);
    EXPECT_FALSE(loader.activeSelf());
}

TEST_F(HubTest, GeneralModalAndSnowSwitch) {
    GameManager& hub = Build();
    hub.ShowGeneralModal("Title", "Sub", "Text", true);
    Step(3);
    auto* modal = UIHooks::Hub()->uiModals->generalModal.get();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->gameObject().activeSelf());
    EXPECT_EQ(modal->titleLabel->text(), "Title");

    EXPECT_FALSE(Preferences::HasKey(GameManager::kSnowFxKey));
    EXPECT_TRUE(GameManager::IsSnowFXOn());
    EXPECT_EQ(Preferences::GetString(GameManager::kSnowFxKey), "True");
    GameManager::SetIsSnowFXOn(false);
    EXPECT_FALSE(GameManager::IsSnowFXOn());
}

TEST_F(HubTest, ASideTheServerDoesNotTakeLeavesTheSideAndLiftsTheBlocker) {
    GameManager& hub = Build();
    GiveUser(100, 0);
    std::vector<bool> answers;
    // No connection: the request ends at once with code 0.
    hub.SetPlayerSide(1, [&](bool taken) { answers.push_back(taken); });
    RunFor(0.5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Game::Instance().User->PlayerSide(), PlayerSide::None);
    EXPECT_FALSE(GameManager::isUIBlocked);
}

}  // namespace
}  // namespace zolt::test
