// The gold checks in front of a purchase: gold equal to the price passes and one less prompts;
// a negative price passes whatever the gold; the plain check shows the prompt alone, the modal
// form stacks it over the open modal; confirming opens the store, cancelling only closes; the
// store button; the digits of a price text.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "store/GoToStoreButton.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zolt::test {
namespace {

// Calls GameManager's gold checks and reads the outcome from the hub's live UI objects. Each test
// arranges the gold, an open modal or a window, makes the call, steps a few frames so that the UI
// can settle, and then looks at the shared dialog through Dialog() and Prompted(). The gold and
// the open modals belong to state outside the fixture, so the destructor hides every modal and
// puts the gold back to 0 for the next test.
class GoldChecksTest : public PushTest {
protected:
    ~GoldChecksTest() override {
        UIModal::HideAll();
        Game::Instance().GoldAmount = 0;
    }
    UIGeneralModalWithConfirmation& Dialog() {
        return *hub->uiModals->generalModalWithConfirmation;
    }
    // The dialog serves other questions too and can keep its header after closing, so a prompt
    // counts only while it is active and carries the gold text.
    bool Prompted() {
        return Dialog().gameObject().activeInHierarchy() &&
               Dialog().headerLabel->text() == ScriptLocalization::NotEnoughGold();
    }
    // Another modal, open before the check.
    engine::GameObject& OpenOther() {
        engine::GameObject& other = hub->uiComponents->uiModalHolder->AddChild("Other Modal");
        // Starts inactive, so only UIModal::Show can make the later activeSelf checks true.
        other.SetActive(false);
        UIModal::Show(&other, 0);
        Step(2);
        return other;
    }
};

TEST_F(GoldChecksTest, EqualGoldPassesOneLessPromptsANegativePricePasses) {
    Game::Instance().GoldAmount = 100;
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        const auto check = [modal](std::int32_t amount) {
            return modal ? GameManager::CheckIfEnoughGoldAvailableModal(amount)
                         : GameManager::CheckIfEnoughGoldAvailable(amount);
        };
        // Both passing prices are tried before the first look at the dialog, so a prompt from
        // either would be seen. With 100 gold, 101 is the smallest price that is refused.
        EXPECT_TRUE(check(100));
        EXPECT_TRUE(check(-5));
        Step(5);
        EXPECT_FALSE(Prompted());
        EXPECT_FALSE(check(101));
        Step(5);
        EXPECT_TRUE(Prompted());
        EXPECT_EQ(Dialog().okButtonIcon->spriteName(), "gold_s");
        // Closes the prompt so that the second pass, through the modal form, does not find it
        // still open.
        Dialog().cancelButton->Click();
        Step(3);
        EXPECT_FALSE(Dialog().gameObject().activeInHierarchy());
    }
}

TEST_F(GoldChecksTest, ThePlainCheckShowsThePromptAloneTheModalOneOverTheOpenModal) {
    engine::GameObject& other = OpenOther();
    // This test sets no gold and counts on the amount being 0, so a price of 1 is already refused.
    EXPECT_FALSE(GameManager::CheckIfEnoughGoldAvailableModal(1));
    Step(3);
    EXPECT_TRUE(Prompted());
    EXPECT_TRUE(other.activeSelf());
    Dialog().cancelButton->Click();
    Step(3);
    EXPECT_TRUE(other.activeSelf());

    // The other modal is still open from the first half, which is what lets its disappearance be
    // checked here.
    EXPECT_FALSE(GameManager::CheckIfEnoughGoldAvailable(1));
    Step(5);
    EXPECT_TRUE(Prompted());
    EXPECT_FALSE(other.activeSelf());
    Dialog().okButton->Click();
    Step(3);
    ASSERT_TRUE(hub->uiWindows->store);
    EXPECT_TRUE(hub->uiWindows->store->gameObject().activeSelf());
}

TEST_F(GoldChecksTest, TheStoreButtonOpensTheStoreAndNumbersKeepTheirDigits) {
    // Another window has to be current first; otherwise the test could not show that the store
    // takes its place.
    UIWindow::Show(hub->uiWindows->moreWindows.get(), /*hideLauncherWindow=*/true);
    Step(2);
    engine::GameObject& button = hub->uiWindows->moreWindows->gameObject().AddChild("Get Gold");
    button.AddComponent<GoToStoreButton>()->OnClick();
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());
    EXPECT_FALSE(hub->uiWindows->moreWindows->gameObject().activeSelf());

    // Separators, currency signs and letters are dropped without regard to decimals, so "4,99"
    // becomes 499. The last text starts with an Arabic-Indic digit, which is dropped as well: only
    // 0 to 9 are kept.
    for (const auto& [text, digits] :
         std::vector<std::pair<const char*, const char*>>{{"4,99 \u20ac", "499"},
                                                          {"US$ 1,234.50", "123450"},
                                                          {"", ""},
                                                          {"Gold", ""},
                                                          {"\u0665 12", "12"}})
        EXPECT_EQ(GameManager::GetNumbers(text), digits) << text;
}

}  // namespace
}  // namespace zolt::test
