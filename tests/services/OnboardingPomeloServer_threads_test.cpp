// The first screens against the real Pomelo test server: a player without a side chooses North
// in the side window (the side push redraws the adviser), the main tutorial starts and reports
// its first step; the secret gift's chest restarts from a collect's reply.
#include "account/UISelectPlayerSide.h"
#include "account/UISelectPlayerSideButton.h"
#include "core/support/GameServerFixture.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "items/Item.h"
#include "quests/UIRecommendedQuest.h"
#include "quests/UISecretGift.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::Preferences;

class OnboardingPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        GameManager::isOnboardingActive = false;
        GameServerTest::TearDown();
    }
};

TEST_F(OnboardingPomeloServer, ASideChosenStartsTheTutorialThatReportsItsFirstStep) {
    Connect();
    for (auto key : {GameManager::kSideSelectionDisplayedKey, UIOnboarding::kMainCompletedKey,
                     UIOnboarding::kTrainCompletedKey, UIOnboarding::kResearchCompletedKey,
                     UIOnboarding::kStepKey})
        Preferences::DeleteKey(key);
    const std::shared_ptr<User> before = game.User;
    before->SetPlayerSide(PlayerSide::None);
    before->SetShowSelectPlayerSide(true);
    GameManager::BlockUI();
    hub->FinishedLoadingGameRoutine();
    ASSERT_TRUE(Step([&] { return hub->uiWindows->selectPlayerSide->gameObject().activeSelf(); }));

    hub->uiScripts->uiSelectPlayerSide->chooseNorthSide->button->Click();
    engine::GameObject& tutorial = *hub->uiScripts->uiOnboardingHolder->onboardingTutorial;
    // The side push replaced the record and its redraw ran; the tutorial runs its first step.
    ASSERT_TRUE(Step([&] {
        return game.User != before && game.User->PlayerSide() == PlayerSide::North &&
               GameManager::TaskQueue().Count() == 0 && tutorial.activeSelf() &&
               !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(LastBody("city.cityHandler.setSide"), R"({"side":1})");
    EXPECT_EQ(hub->uiScripts->uiRecommendedQuestAdviser->advisor
                  ->GetComponent<engine::widgets::Button>()
                  ->normalSprite(),
              "1_advisor_circle");
    EXPECT_FALSE(hub->uiWindows->selectPlayerSide->gameObject().activeSelf());
    const std::string expected = fmt::format(
        R"({{"onboardingType":"{}","onboardingStep":"1","skip":"False"}})",
        UIOnboarding::OnboardingType);
    ASSERT_TRUE(Step([&] { return LastBody("city.trackingHandler.onboarding") == expected; }));
    EXPECT_EQ(Preferences::GetInt(UIOnboarding::kStepKey), 1);
}

TEST_F(OnboardingPomeloServer, ACollectedSecretGiftRestartsTheChestFromTheReply) {
    Connect();
    UISecretGift& chest = *hub->uiScripts->uiSecretGift;
    ASSERT_NE(chest.RewardItem(), nullptr);
    ASSERT_GT(chest.TimeLeft(), 0);
    Ask("city.testHandler.secretGiftDue", "{}");
    hub->CollectSecretGift();
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, chest.RewardItem()->GetTitle());
    EXPECT_GT(chest.TimeLeft(), 0);
    EXPECT_TRUE(chest.IsInvoking(UISecretGift::kUpdateStep));
    EXPECT_FALSE(chest.GetScaleTween().enabled());
}

}  // namespace
}  // namespace zolt::test
