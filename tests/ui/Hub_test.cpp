// The hub of the game scene as the client builds it: its instance, the login reply, the first
// screen after the login data, pause and resume, the blocker and the snow switch, and what the
// scene shows of them: toasts, the back key and its exit offer, the general dialog, the player's
// name and the gold mine's collection limit.
#include "account/AccountManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "city/BuildingFactory.h"
#include "core/ModelHooks.h"
#include "core/UsernameLabelTA.h"
#include "core/support/ModelFixture.h"
#include "data/AutoClicker.h"
#include "data/BuildingsTypes.h"
#include "data/SpecialEventHooks.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/GameScene.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UINotification.h"
#include "ui/UINotificationItem.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"
#include "engine/widgets/Widgets.h"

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

// GameManager keeps these values in statics, so they outlive the scene of one test. The fixture
// puts them back both before and after each test, which keeps a test's result independent of the
// order the tests run in.
void ResetHubStatics() {
    GameManager::isUIBlocked = false;
    GameManager::isOnboardingActive = false;
    GameManager::isGuideActive = false;
    GameManager::isShuttingDown = false;
    GameManager::inCityView = true;
    GameManager::activeTileId = -1;
    // Work queued by one test must not run in the frames of the next.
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
    // The hooks hold lambdas that capture this or locals of a test body. The locals are gone by
    // the time this runs, so the hooks are dropped first, before the ModelTest part of the fixture
    // is taken down.
    ~HubTest() override {
        HubHooks::Reset();
        UIHooks::Reset();
        AutoClicker::ResetHooks();
        ResetHubStatics();
    }

    // Builds the scene and counts the hub's resets (the first empties the city tiles).
    GameManager& Build() {
        GameManager* built = GameScene::Build();
        // The hook has to be set between the build and the first frame. The hub's start runs in
        // that frame and calls it, so resets is 1 when Build() returns; set after the Step, it
        // would miss that first reset.
        HubHooks::ClearCityTiles = [this] { ++resets; };
        Step();
        return *built;
    }
    // Call it after Build(), since it goes through the UI components of the scene's hub.
    engine::GameObject& Blocker() { return *UIHooks::Hub()->uiComponents->fullScreenPreloader; }

    // A user record: power, side (0 none), whether the side selection is offered.
    static void GiveUser(int power, int side, bool showSelect = true) {
        // Doubled braces are literal ones for fmt, and the two single pairs take power and side:
        // GiveUser(38, 1) gives {"_id": "u1", "power": 38, "side": 1, "neverBeenInAlliance":
        // true}.
        auto user = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"_id": "u1", "power": {}, "side": {}, "neverBeenInAlliance": true}})", power,
            side)));
        user->SetShowSelectPlayerSide(showSelect);
        // The whole record is replaced, not edited, so a pointer to the former user taken earlier
        // still shows the old values.
        Game::Instance().User = std::move(user);
    }

    // Each login is preceded by a reset, so the tests use the growth of this number as a count of
    // logins.
    int resets = 0;
};

TEST_F(HubTest, TheFirstHubStaysTheInstance) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& hub = Build();
    EXPECT_EQ(GameManager::Instance(), &hub);
    EXPECT_EQ(hub.m_GameInstance, &Game::Instance());

    // A second GameManager on its own object neither takes over the instance nor gets its object
    // destroyed; the frame below gives it the chance to start before that is checked.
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
    // The fixture cleared this flag before the build, so the block seen here was set by the hub's
    // start. It stays until the login data arrive.
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_TRUE(Blocker().activeSelf());
    // The list has its 53 places even though ClearCityTiles is replaced by a counter here, so
    // valid tile numbers run from 0 to 52.
    EXPECT_EQ(GameManager::buildingTiles.size(), 53u);
}

TEST_F(HubTest, LoginReplyCodes) {
    GameManager& hub = Build();
    int freeGold = 0;
    HubHooks::ShowFreeGoldButton = [&](bool) { ++freeGold; };
    // These replies carry a user as well, so a User that stays null shows that the code decides
    // and not the content. For 1003 the text becomes {"code": 1003, "msg": {"user": {"_id":
    // "x"}}}.
    for (int code : {1003, 1004, 1005}) {
        hub.OnUserData(ParseJson(fmt::format(R"({{"code": {}, "msg": {{"user": {{"_id": "x"}}}}}})", code)));
        EXPECT_EQ(Game::Instance().User, nullptr) << code;
    }
    EXPECT_EQ(freeGold, 0);

    int initUsers = 0;
    // InitUser is static while the delegate captures a local counter by reference, so it must be
    // removed again before the test ends.
    GameManager::InitUser.Add(Delegate<const User&>::From([&](const User&) { ++initUsers; }));
    hub.OnUserData(ParseJson(R"({"code": 200, "msg": {"user": {"_id": "u1", "neverBeenInAlliance": true}}})"));
    ASSERT_NE(Game::Instance().User, nullptr);
    EXPECT_EQ(initUsers, 1);
    EXPECT_EQ(freeGold, 1);
    GameManager::InitUser.RemoveAll();

    // No "user": the record stays as it was.
    auto before = Game::Instance().User;
    hub.OnUserData(ParseJson(R"({"code": 200, "msg": {}})"));
    // Shared pointers are compared, so this asks for the very same record and not for an equal
    // copy.
    EXPECT_EQ(Game::Instance().User, before);
}

struct FirstScreenCase {
    const char* name;
    int side;
    // Whether the side selection is stored as displayed before; it stands in for a chosen side
    // when the first screen is picked.
    bool sidePreference;
    bool showSelect;
    int power;
    // Stored through the research key alone, which is enough for the onboarding to count as done.
    bool onboardingDone;
    const char* expected;  // "daily", "onboarding", "side" or "none"
};

// The side is settled first, by a side of 1 or 2 or by the stored preference. Then a power of 38
// or a finished onboarding leads to the daily rewards, and a power of 37 to the onboarding. With
// no side settled the selector shows if it is offered, and otherwise nothing does.
TEST_F(HubTest, FirstScreenAfterTheLoginData) {
    // The first two rows differ in power alone and so pin the limit between 37 and 38. The last
    // two have power 100, which shows that power does not count while the side is open.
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
        // The three hooks below are set anew in each round because they capture this string, which
        // lives for one round only.
        std::string shown = "none";
        HubHooks::ShowDailyRewardsWindow = [&] { shown = "daily"; };
        HubHooks::ActivateOnboarding = [&] { shown = "onboarding"; };
        HubHooks::ShowPlayerSideSelector = [&] { shown = "side"; };
        // One hub and one preference store serve all the rows, so what an earlier row stored has
        // to go before the next is judged.
        for (auto key : {UIOnboarding::kMainCompletedKey, UIOnboarding::kTrainCompletedKey,
                         UIOnboarding::kResearchCompletedKey})
            Preferences::DeleteKey(key);
        if (c.onboardingDone) Preferences::SetInt(UIOnboarding::kResearchCompletedKey, 1);
        Preferences::DeleteKey(GameManager::kSideSelectionDisplayedKey);
        if (c.sidePreference) Preferences::SetString(GameManager::kSideSelectionDisplayedKey, "true");
        // Kept available in each row, so the daily window cannot be missing merely for want of a
        // bonus.
        Game::Instance().isDailyBonusAvailable = true;
        GameManager::isOnboardingActive = false;
        GiveUser(c.power, c.side, c.showSelect);

        // Blocked on purpose, so that the last check of the round proves the routine lifts the
        // block, even when no window opens.
        GameManager::BlockUI();
        hub.FinishedLoadingGameRoutine();
        EXPECT_EQ(shown, c.expected);
        // The flag is set by the routine itself, as ActivateOnboarding is only a recorder here.
        EXPECT_EQ(GameManager::isOnboardingActive, std::string(c.expected) == "onboarding");
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
}

TEST_F(HubTest, PauseAndResume) {
    GameManager& hub = Build();
    LogCapture log;
    // The hub's start has already reset once, so the checks below count from here.
    const int before = resets;

    // The platform's start-up notice: the log line only.
    app.SendApplicationPause(true);
    EXPECT_EQ(log.Count("--------------->>>>> application PAUSE BEFORE"), 1u);
    // Lifts the block left from the start, so the one found after the resume must come from the
    // new login.
    GameManager::UnBlockUI();
    app.SendApplicationPause(false);
    // The exemption covers the first pause only; the later pauses in this test are handled in
    // full.
    EXPECT_FALSE(hub.ignoreFirstPause);
    EXPECT_EQ(resets, before + 1);  // the resume logged in again
    EXPECT_TRUE(GameManager::isUIBlocked);

    // With the store open the session is kept: no block, no re-login.
    hub.FinishedLoadingGameRoutine();  // the resume's login data
    // The login data above lifted the block, so the flag is false before the store opens and a
    // block by the pause would be seen.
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
    // Three resumes gave two logins: the first one and this one, with none added by the resume
    // while the store was open.
    EXPECT_EQ(resets, before + 2);
}

TEST_F(HubTest, BlockerAndBottomLoader) {
    GameManager& hub = Build();
    GameManager::UnBlockUI();
    // The preloader gets a second to disappear after the flag is lifted. The assertion matters
    // because the overlay check below needs it hidden to begin with.
    RunFor(1);
    ASSERT_FALSE(Blocker().activeSelf());

    // Under the connection overlay the flag is set and no preloader shows.
    UIHooks::SetConnectionProblemOverlayCheck([] { return true; });
    GameManager::BlockUI();
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_FALSE(Blocker().activeSelf());
    // The check is taken away again, or the re-login's preloader would be held back as well.
    UIHooks::SetConnectionProblemOverlayCheck(nullptr);

    // The re-login blocks whatever its caller asks.
    GameManager::UnBlockUI();
    hub.InitGame(std::nullopt, false);
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_TRUE(Blocker().activeSelf());

    engine::GameObject& loader = *UIHooks::Hub()->uiComponents->bottomLeftPreloader;
    // Showing and hiding are counted: the calls bring the count to 1, 2 and back to 1, so the
    // loader still shows, and only the second hiding call reaches 0.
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

    // This has to be asked before IsSnowFXOn(), because the first reading stores the default
    // "True" under the key.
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
    // Half a second is enough for the request to fail, answer its caller and lift its block.
    RunFor(0.5);
    // Exactly one answer is expected; a second call of the callback would make the vector longer
    // and fail here too.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Game::Instance().User->PlayerSide(), PlayerSide::None);
    EXPECT_FALSE(GameManager::isUIBlocked);
}


TEST_F(HubTest, ARequestEndingDuringAReloginLeavesTheLoginsBlocker) {
    GameManager& hub = Build();
    GiveUser(100, 0);
    // The start's own block is cleared first, so the blocks seen later belong to the request or to
    // the re-login.
    GameManager::UnBlockUI();
    RunFor(1);
    // A blocking request is on its way when the re-login starts; it ends with code 0 and lifts
    // its own block, on a model that is empty until the login data are in.
    std::vector<bool> answers;
    // The order matters: the request must already be running when ReInitGame() blocks, so that its
    // end falls into the login.
    hub.SetPlayerSide(1, [&](bool taken) { answers.push_back(taken); });
    hub.ReInitGame(std::nullopt);
    RunFor(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The failed request has lifted its block by now, yet the login's block holds until its data
    // are in.
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_TRUE(Blocker().activeSelf());

    hub.FinishedLoadingGameRoutine();  // the login data
    RunFor(1);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_FALSE(Blocker().activeSelf());
    // Every other block stays uncounted.
    GameManager::BlockUI();
    // Two blocks and a single unblock leave the UI free. A counted block would still hold at 1, so
    // code that blocks twice must not rely on unblocking twice.
    GameManager::BlockUI();
    GameManager::UnBlockUI();
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(HubTest, TheResetBeforeEachLoginForgetsThePreviousAccount) {
    // The two authentication functions set their value when given an argument and read it when
    // called without one.
    const auto signIn = [] {
        AccountManager::accountEmail = "me@example.com";
        AccountManager::IsFbAuthentificated(true);
        AccountManager::IsGPAuthentificated(true);
    };
    // Signed in before the build, so the reset at the hub's start has something to forget; the
    // second round does the same for ReInitGame().
    signIn();
    GameManager& hub = Build();  // its start resets before the first login
    EXPECT_FALSE(AccountManager::IsLoggedIn());
    signIn();
    hub.ReInitGame(std::nullopt);
    EXPECT_FALSE(AccountManager::IsGPAuthentificated());
    EXPECT_FALSE(AccountManager::IsFbAuthentificated());
    EXPECT_TRUE(AccountManager::accountEmail.empty());
}

TEST_F(HubTest, ToastsShowWithTheAdvisorOfThePlayersSide) {
    GameManager& hub = Build();
    // Side 2 gives the icon its prefix, so the sprite expected below is "2_advisor_circle".
    GiveUser(100, 2);
    LogCapture log;
    hub.ShowComingSoonNotification();
    UINotification* keeper = UINotification::Instance();
    ASSERT_NE(keeper, nullptr);
    ASSERT_EQ(keeper->notifications().size(), 1u);
    engine::GameObject& toast = *keeper->notifications().front();
    // Inactive objects are included because the toast is looked up before the frame after which it
    // is expected to be active.
    auto* item = toast.GetComponentInChildren<UINotificationItem>(engine::Inactive::Include);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title->text(), ScriptLocalization::FeatureUnavailable());
    EXPECT_EQ(item->description->text(), ScriptLocalization::ComingSoon());
    EXPECT_EQ(item->icon->spriteName(), "2_advisor_circle");
    Step();
    EXPECT_TRUE(toast.activeSelf());
    // The second toast is added while the first is still listed, hence two entries. The log check
    // after it covers both kinds of toast, as the capture began before the first.
    keeper->ShowWithRewards("Rewards", {{"gold_s", "500"}}, "chest_open");
    EXPECT_EQ(keeper->notifications().size(), 2u);
    EXPECT_EQ(log.Count("toast template"), 0u);
}

TEST_F(HubTest, TheBackKeyGoesBackThenOffersTheExit) {
    Build();
    GameManager::UnBlockUI();
    RunFor(0.5);
    int quits = 0;
    // Quitting is replaced by a counter, so the test can go through the exit offer to its end.
    UIHooks::SetQuit([&] { ++quits; });
    const UIWindows& windows = *UIHooks::Hub()->uiWindows;
    const auto pressBack = [&] {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step(2);
    };

    // A tutorial step showing: the key is ignored.
    auto* onboarding = UIHooks::Hub()->uiScripts->uiOnboardingHolder.get();
    ASSERT_NE(onboarding, nullptr);
    // This call comes first because it fills curentOnboarding, which the next line uses.
    onboarding->SetCurrentOnboarding();
    onboarding->curentOnboarding->SetActive(true);
    UIWindow::Show(windows.store.get(), true);
    Step();
    pressBack();
    EXPECT_EQ(UIWindow::current(), windows.store.get());
    // With the step hidden the same key press works again, which shows that the step alone was
    // holding it back.
    onboarding->curentOnboarding->SetActive(false);

    // Back from the store to the city, then the exit offer.
    pressBack();
    EXPECT_EQ(UIWindow::current(), windows.cityView.get());
    pressBack();
    UIGeneralModalWithConfirmation* dialog =
        UIHooks::Hub()->uiModals->generalModalWithConfirmation.get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_EQ(dialog->headerLabel->text(), ScriptLocalization::CloseGameTitlePopUp());
    EXPECT_EQ(dialog->statementLabel->text(), ScriptLocalization::CloseGameMessagePopUp());
    RunFor(0.5);
    EXPECT_EQ(engine::widgets::Click(dialog->okButton->gameObject()),
              engine::widgets::ClickResult::Clicked);
    // One quit in total also shows that the back key only offers the exit; it is the ok button
    // that quits.
    EXPECT_EQ(quits, 1);
}

TEST_F(HubTest, AGeneralDialogOverTheOthersKeepsItsTexts) {
    GameManager& hub = Build();
    hub.ShowGeneralModal("First", "", "One", false);
    Step(3);
    // The second call differs from the first in each of its three texts, so anything left over
    // from the first dialog would show in the labels below.
    hub.ShowGeneralModal("Second", "Sub", "Two", true);
    Step(3);
    UIGeneralModal& modal = *UIHooks::Hub()->uiModals->generalModal;
    EXPECT_TRUE(modal.gameObject().activeSelf());
    EXPECT_EQ(modal.titleLabel->text(), "Second");
    EXPECT_EQ(modal.subTitleLabel->text(), "Sub");
    EXPECT_EQ(modal.messageLabel->text(), "Two");
}

TEST_F(HubTest, TheNameLabelFollowsRenamesAfterItIsShownAgain) {
    Build();
    engine::GameObject& bar = *MainScene::TopBar();
    auto* name = bar.GetComponent<UsernameLabelTA>();
    ASSERT_NE(name, nullptr);
    // The user object is swapped as a whole, so the label has to look up the current user again;
    // one that kept its first record would go on showing the old name.
    const auto rename = [](const char* to) {
        Game::Instance().User =
            std::make_shared<User>(ParseJson(fmt::format(R"({{"name": "{}"}})", to)));
    };
    rename("First");
    // The label is not told of the change, so it gets a little over two seconds to pick up the
    // name.
    RunFor(2.1);
    EXPECT_EQ(name->username->text(), "First");
    bar.SetActive(false);
    Step();
    bar.SetActive(true);
    // The rename comes after the bar is shown again, so "Second" can only appear if the label
    // keeps refreshing after being switched off and on.
    rename("Second");
    RunFor(2.1);
    EXPECT_EQ(name->username->text(), "Second");
}

TEST_F(HubTest, TheGoldMinesLimitComesFromItsTile) {
    Build();
    Game& game = Game::Instance();
    game.hasGoldMineBuilding = true;
    // A simple rule that makes the level readable from the limit: level 5 gives 5000, level 4
    // gives 4000.
    ModelHooks::GetTotalCollectionLimit = [](std::uint8_t level) { return level * 1000u; };
    EXPECT_EQ(game.GoldCollectLimit(), 0u);  // no mine on a tile
    const auto place = [](int tile, int level) {
        auto mine = BuildingFactory::make(BuildingsTypes::GOLD_MINE, tile);
        mine->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = std::move(mine);
    };
    // Three mines tell the possible rules apart: the sum would be 14000 and the mine placed last,
    // on the highest tile, would give 4000, but the limit is the 5000 of a level 5 mine.
    place(30, 5);
    place(12, 5);
    place(40, 4);
    EXPECT_EQ(game.GoldCollectLimit(), 5000u);
    // Game is a single shared instance, so the flag is put back for the tests that follow.
    game.hasGoldMineBuilding = false;
}

TEST_F(HubTest, TheSeasonalEventIsTheOneTheConfigurationSet) {
    GameManager& hub = Build();
    GameManager::LoadDataFromConfig(SharedJson(R"({"specialEvent": 2})"));
    EXPECT_EQ(hub.SpecialEventType(), SpecialEventType::Christmas);
    // Setting the event through the hub changes what SpecialEventHooks reports, so the two share
    // one value.
    hub.SetSpecialEventType(SpecialEventType::None);
    EXPECT_EQ(SpecialEventHooks::Running(), SpecialEventType::None);
}

}  // namespace
}  // namespace zolt::test
