// The side window in the game scene: where the two sides stand, its two states, the free first
// choice, the skip, and what follows a choice.
#include "account/UISelectPlayerSide.h"
#include "account/UISelectPlayerSideButton.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/widgets/AnchoredRect.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"
#include "services/support/OnboardingSceneFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::Preferences;

class PlayerSideTest : public OnboardingSceneTest {
protected:
    PlayerSideTest() {
        // The city has loaded: the main tutorial is the current one.
        hub->uiScripts->uiOnboardingHolder->SetCurrentOnboarding();
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string&, bool) { dialogs.push_back(title); };
    }

    UISelectPlayerSide& Window() { return *hub->uiScripts->uiSelectPlayerSide; }
    engine::GameObject& Tutorial() {
        return *hub->uiScripts->uiOnboardingHolder->onboardingTutorial;
    }
    void Open() {
        UIWindow::Show(hub->uiWindows->selectPlayerSide.get(), false);
        Step();
    }
    static float LeftOf(UISelectPlayerSideButton& side) {
        return side.gameObject().GetComponent<engine::widgets::AnchoredRect>()->leftAnchor.relative;
    }

    std::vector<std::string> dialogs;
};

TEST_F(PlayerSideTest, EvenIdsSeeNorthOnTheRight) {
    for (int id : {42, 43}) {
        SCOPED_TRACE(id);
        GiveUser(id, 10, 0);
        Open();
        const bool northRight = id % 2 == 0;
        EXPECT_FLOAT_EQ(LeftOf(*Window().chooseNorthSide), northRight ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(LeftOf(*Window().chooseSouthSide), northRight ? 0.0f : 0.5f);
        UIWindow::GoBackClean();
        Step();
    }
}

TEST_F(PlayerSideTest, TheInitialAndTheChangeState) {
    struct Case {
        const char* name;
        int side;
        bool northClickable, southClickable;
    };
    const Case cases[] = {
        {"no side: both free", 0, true, true},
        {"North: its own button greyed", 1, false, true},
        {"South: its own button greyed", 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GiveUser(42, 10, c.side);
        Open();
        EXPECT_EQ(Window().initialStateHolder->activeSelf(), c.side == 0);
        EXPECT_EQ(Window().changeStateHolder->activeSelf(), c.side != 0);
        EXPECT_EQ(Window().chooseNorthSide->button->isEnabled(), c.northClickable);
        EXPECT_EQ(Window().chooseSouthSide->button->isEnabled(), c.southClickable);
        // No change-side item owned: the line is red and the buy button offered.
        EXPECT_EQ(Window().useItemInfo->text(), ScriptLocalization::ChangePlayerSideItemMissing());
        EXPECT_EQ(Window().useItemInfo->color(), (engine::Color{1.0f, 116.0f / 255, 116.0f / 255, 1}));
        EXPECT_TRUE(Window().buyItemButton->gameObject().activeSelf());
        EXPECT_FALSE(Window().closeButton->activeSelf());
        UIWindow::GoBackClean();
        Step();
    }
}

TEST_F(PlayerSideTest, ASkippedPlayerIsNotOfferedAgainAndTheProfilesFirstChoiceIsFree) {
    GiveUser(42, 10, 0);
    Open();
    Window().skipProcess->Click();
    Step(2);
    EXPECT_EQ(Preferences::GetString(GameManager::kSideSelectionDisplayedKey), "true");
    EXPECT_FALSE(hub->uiWindows->selectPlayerSide->gameObject().activeSelf());
    // The skip counts as done: the main tutorial starts.
    EXPECT_TRUE(Tutorial().activeSelf());
    Tutorial().SetActive(false);
    GameManager::isOnboardingActive = false;

    // The next login offers no choice (the tutorial starts instead).
    GameManager::BlockUI();
    hub->FinishedLoadingGameRoutine();
    Step();
    EXPECT_FALSE(hub->uiWindows->selectPlayerSide->gameObject().activeSelf());
    Tutorial().SetActive(false);
    GameManager::isOnboardingActive = false;

    // From the profile: the choice goes to the server (free, no item), the close button shows.
    Window().openFromUserProfile = true;
    Open();
    EXPECT_TRUE(Window().closeButton->activeSelf());
    const std::size_t sent = log.Count("Request to city.cityHandler.setSide not sent");
    Window().chooseNorthSide->button->Click();
    Step(2);
    EXPECT_EQ(log.Count("Request to city.cityHandler.setSide not sent"), sent + 1);
    // Unanswered here: the general dialog titled Error, the window gone.
    EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::Error()}));
    EXPECT_FALSE(hub->uiWindows->selectPlayerSide->gameObject().activeSelf());

    // A choice taken from the profile then offers the daily reward, not the tutorial.
    Open();
    Window().OnSetPlayerSide(true);
    Step(2);
    EXPECT_EQ(dailyRewards, 1);
    EXPECT_FALSE(Tutorial().activeSelf());
}

TEST_F(PlayerSideTest, AChoiceStartsTheTutorialWhateverThePower) {
    GiveUser(42, 38, 0);
    Open();
    Window().OnSetPlayerSide(true);
    Step();
    EXPECT_TRUE(Tutorial().activeSelf());
    EXPECT_TRUE(GameManager::isOnboardingActive);
    EXPECT_EQ(dailyRewards, 0);
    // With an onboarding completed before: the daily reward instead.
    Tutorial().SetActive(false);
    GameManager::isOnboardingActive = false;
    Preferences::SetInt(UIOnboarding::kMainCompletedKey, 1);
    Open();
    Window().OnSetPlayerSide(true);
    Step(2);
    EXPECT_FALSE(Tutorial().activeSelf());
    EXPECT_EQ(dailyRewards, 1);
}

}  // namespace
}  // namespace zolt::test
