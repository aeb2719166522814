// The secret gift's chest and pop-up in the game scene: the countdown, the bounce, the pop-up's
// two views and their Halloween forms, and a gift the catalogue lacks.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/SocialHooks.h"
#include "core/support/ModelFixture.h"
#include "data/SpecialEventType.h"
#include "data/Utils.h"
#include "engine/widgets/BoxCollider.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "quests/UISecretGift.h"
#include "quests/UISecretGiftModal.h"
#include "services/GameScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

// Runs against a complete game scene and drives the gift as the game does: a server message
// through SocialHooks, a click on the chest, then frames.
class SecretGiftTest : public ModelTest {
protected:
    // The hooks are reset before the scene is built, because the scene fills hooks of its own and
    // a later reset would wipe them.
    SecretGiftTest() {
        HubHooks::Reset();
        UIHooks::Reset();
        UIWindow::ClearHistory();
        hub = GameScene::Build();
        Step();
        // A catalogue of one item. A gift is resolved against it by id, so 2402 is known and any
        // other id is not.
        Game::Instance().Items->ItemDetails(
            SharedJson(R"({"2402": {"category": "teleport", "type": "beginner"}})"));
    }
    // The event type, the catalogue and the hooks outlive the test, so they are put back here,
    // also after a failed ASSERT.
    ~SecretGiftTest() override {
        hub->SetSpecialEventType(SpecialEventType::None);
        Game::Instance().Items->ItemDetails(nullptr);
        HubHooks::Reset();
        UIHooks::Reset();
    }

    UISecretGift& Chest() { return *hub->uiScripts->uiSecretGift; }
    UISecretGiftModal& Popup() { return *hub->uiModals->secretGiftModal; }
    void Give(std::string_view gift) { SocialHooks::SetSecretGift(ParseJson(gift)); }
    // Opens through the chest's own button, so the click path is tested too, and gives the pop-up
    // two frames to appear.
    void OpenPopup() {
        Chest().GetComponent<w::Button>()->Click();
        Step(2);
        ASSERT_TRUE(Popup().gameObject().activeSelf());
    }
    // Two conditions that could disagree: the button must be in its Normal state and its collider
    // must be enabled. Either one alone gives false.
    bool Collectable() {
        return Popup().collectButton->state() == w::ButtonState::Normal &&
               Popup().collectButton->gameObject().GetComponent<w::BoxCollider>()->enabled();
    }
    bool Bouncing() { return Chest().GetScaleTween().enabled(); }

    GameManager* hub = nullptr;
};

TEST_F(SecretGiftTest, AGiftDueNowBouncesAfterTheFirstStep) {
    Give(R"({"itemId": "2402", "timeLeft": 0})");
    ASSERT_NE(Chest().RewardItem(), nullptr);
    // Even with no time left the update step is scheduled first. The end is noticed when that step
    // runs, hence no bounce before Step().
    EXPECT_TRUE(Chest().IsInvoking(UISecretGift::kUpdateStep));
    EXPECT_FALSE(Bouncing());
    Step();
    EXPECT_EQ(Chest().TimeLeft(), 0);
    EXPECT_TRUE(Bouncing());
    // Once the time is up the step takes itself off the schedule, and TimeLeft stays at 0 instead
    // of going negative.
    EXPECT_FALSE(Chest().IsInvoking(UISecretGift::kUpdateStep));
    // The next gift stops the bounce and counts down again.
    Give(R"({"itemId": 2402, "timeLeft": 60})");
    EXPECT_FALSE(Bouncing());
    EXPECT_EQ(Chest().timeDisplay->text(), Utils::FormatTime(60));
    // The step runs at once and then after each second: at about 0, 1 and 2 s, three times within
    // 2.1 s, so 60 becomes 57.
    RunFor(2.1);
    EXPECT_EQ(Chest().TimeLeft(), 57);
}

TEST_F(SecretGiftTest, ThePopupSwitchesToTheOpenChestWhenTheTimeIsUp) {
    // Both forms run in one scene, so the second turn also shows that switching to Halloween swaps
    // the chests back and forth correctly.
    for (auto event : {SpecialEventType::None, SpecialEventType::Halloween}) {
        const bool halloween = event == SpecialEventType::Halloween;
        SCOPED_TRACE(halloween ? "Halloween" : "no event");
        hub->SetSpecialEventType(event);
        Give(R"({"itemId": "2402", "timeLeft": 3})");
        EXPECT_EQ(Chest().halloweenChest->activeSelf(), halloween);
        EXPECT_EQ(Chest().normalChest->activeSelf(), !halloween);
        OpenPopup();
        EXPECT_FALSE(Collectable());
        EXPECT_EQ(Popup().chestSprite->gameObject().activeSelf(), !halloween);
        if (!halloween) EXPECT_EQ(Popup().chestSprite->spriteName(), "chest_closed");
        EXPECT_EQ(Popup().halloweenChest->activeSelf(), halloween);
        EXPECT_TRUE(Popup().collectButtonTimeLabel->gameObject().activeSelf());
        // rfind with position 0 tests for a prefix. The time behind it is left unchecked, as it
        // depends on how many seconds have passed.
        EXPECT_EQ(Popup().collectButtonTimeLabel->text().rfind(ScriptLocalization::TimeSecretGift() + "  ", 0), 0u);
        EXPECT_FALSE(Popup().rewardLabel->enabled());

        // 4.5 s is well past the gift's 3 s, and the pop-up stays open throughout, so it has to
        // notice the end by itself.
        RunFor(4.5);  // not reopened
        EXPECT_TRUE(Collectable());
        EXPECT_EQ(Popup().chestSprite->spriteName(), "chest_open");
        EXPECT_EQ(Popup().chestSprite->gameObject().activeSelf(), !halloween);
        EXPECT_FALSE(Popup().collectButtonTimeLabel->gameObject().activeSelf());
        EXPECT_TRUE(Popup().collectButtonLabel->gameObject().activeSelf());
        EXPECT_TRUE(Popup().rewardLabel->enabled());
        const std::string title = Chest().RewardItem()->GetTitle();
        // Halloween doubles the reward in the label: the same title gets "2x " in front.
        EXPECT_EQ(Popup().rewardLabel->text(), halloween ? "2x " + title : title);
        EXPECT_EQ(Popup().rewardSprite->spriteName(), Chest().RewardItem()->GetIconSpriteName());
        // The pop-up is closed and a frame run so that the next turn opens it afresh.
        UIModal::HideAll();
        Step();
    }
}

TEST_F(SecretGiftTest, AGiftTheCatalogueLacksKeepsNoItemAndNoCountdown) {
    Give(R"({"itemId": "2402", "timeLeft": 30})");
    const std::string shown = Chest().timeDisplay->text();
    // No frame runs between the two gifts, so an unchanged time text means the unknown gift's 10 s
    // were not taken over.
    Give(R"({"itemId": "9999", "timeLeft": 10})");
    EXPECT_EQ(Chest().RewardItem(), nullptr);
    EXPECT_EQ(Chest().timeDisplay->text(), shown);
    // The running countdown reaches its end; the pop-up then offers nothing to collect.
    RunFor(31);
    OpenPopup();
    EXPECT_FALSE(Collectable());
    EXPECT_EQ(Popup().rewardLabel->text(), "");
}

}  // namespace
}  // namespace zolt::test
