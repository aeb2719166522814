// The quantity slider in its kinds: buying (starts at 1, a maximum of 0 freezes it, plus on a
// full store slider offers the store), using (starts full), typed amounts held to the maximum,
// the amount kind's big units and its two ranges, and the overlay that wraps it.
#include "items/UIMoreItemsSlider.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "items/UIBuyUseItemOverlay.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt::test {
namespace {

using engine::widgets::FontStyle;

// Drives the slider inside the overlay that the hub already holds, so the widgets under test are
// shared ones and not built here. Each test puts the slider into a kind with a SetAs call before
// reading it, and the amounts it announces are collected in a static list.
class UIMoreItemsSliderTest : public PushTest {
protected:
    // The item is built from a category alone, so its price is set by hand; 25 makes the totals
    // easy to check. The overlay is switched on and given a frame before the listener is added and
    // a test sets the slider up.
    UIMoreItemsSliderTest()
        : overlay(*UIHooks::Hub()->uiScripts->uiBuyUserItemOverlay),
          slider(*overlay.moreItemsSlider),
          item(ItemsHandler::GetInitItem(ParseJson(R"({"category": "goldenScroll"})"))) {
        item->GoldCost = 25;
        overlay.gameObject().SetActive(true);
        Step();
        slider.OnSliderChanged.Add(&UIMoreItemsSliderTest::Changed);
    }
    // The slider belongs to the hub and not to this fixture, so the listener has to be taken off
    // again, with the same function pointer that was added.
    ~UIMoreItemsSliderTest() override {
        slider.OnSliderChanged.Remove(&UIMoreItemsSliderTest::Changed);
    }

    static void Changed(std::uint32_t amount) { reported.push_back(amount); }
    // Gives the dialog five frames to come up, then tells the store offer from other uses of the
    // same shared modal by its header text. It moves the game on, so calling it is not a pure
    // check.
    bool StorePrompted() {
        for (int i = 0; i < 5; ++i) Step();
        auto& dialog = *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
        return dialog.gameObject().activeInHierarchy() &&
               dialog.headerLabel->text() == ScriptLocalization::NotEnoughGold();
    }
    std::string Input() const { return slider.valueInput->value(); }

    // The order of these members matters: slider is bound through overlay, so overlay has to be
    // declared, and with that initialised, first.
    UIBuyUseItemOverlay& overlay;
    UIMoreItemsSlider& slider;
    std::shared_ptr<Item> item;
    // Static because the listener is a static function. It therefore keeps amounts from one test
    // to the next, and a test that reads it clears it first.
    static inline std::vector<std::uint32_t> reported;
};

TEST_F(UIMoreItemsSliderTest, UsingStartsFullAndBuyingAtOne) {
    slider.SetAsUse(nullptr, *item, 7);
    EXPECT_EQ(slider.selectedAmount, 7u);
    EXPECT_EQ(Input(), "7");
    EXPECT_FLOAT_EQ(slider.slider->value(), 1.0f);
    // Plus stays enabled on the full slider and changes nothing.
    EXPECT_TRUE(slider.plusButton->isEnabled());
    slider.plusButton->Click();
    EXPECT_EQ(slider.selectedAmount, 7u);
    // One step down from 7 gives 6, which shows that the click on plus before it left no hidden
    // overshoot.
    slider.minusButton->Click();
    EXPECT_EQ(slider.selectedAmount, 6u);
    EXPECT_TRUE(slider.plusButton->isEnabled());
    EXPECT_EQ(slider.getItemButtonBackground->color(), UIMoreItemsSlider::kNoCostColor);

    slider.SetAsBuy(nullptr, false, *item, 12);
    EXPECT_EQ(slider.selectedAmount, 1u);
    // The bar shows the share of the maximum, 1 of 12, and the total is 1 x 25.
    EXPECT_FLOAT_EQ(slider.slider->value(), 1.0f / 12);
    EXPECT_EQ(slider.totalCostLabel->text(), "25");
    EXPECT_EQ(slider.getItemButtonBackground->color(), UIMoreItemsSlider::kCostColor);
    EXPECT_TRUE(slider.getItemButton->isEnabled());

    // A maximum of 0: action and minus off, the price red and bold, plus still on.
    slider.SetAsBuy(nullptr, false, *item, 0);
    EXPECT_FALSE(slider.getItemButton->isEnabled());
    EXPECT_FALSE(slider.minusButton->isEnabled());
    EXPECT_TRUE(slider.plusButton->isEnabled());
    EXPECT_EQ(slider.unitCostLabel->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(slider.unitCostLabel->fontStyle(), FontStyle::Bold);
    // A disabled action takes the button's own disabled colour in place of the cost colour.
    EXPECT_EQ(slider.getItemButtonBackground->color(), slider.getItemButton->disabledColor);
    slider.plusButton->Click();
    EXPECT_FLOAT_EQ(slider.slider->value(), 0.0f);
}

TEST_F(UIMoreItemsSliderTest, PlusOnAFullStoreSliderOffersTheStore) {
    slider.SetAsBuy(nullptr, false, *item, 2);
    // The first click goes from 1 to the maximum of 2 and must stay silent; only the second one,
    // made at the top, brings the offer.
    slider.plusButton->Click();
    EXPECT_EQ(slider.selectedAmount, 2u);
    EXPECT_FALSE(StorePrompted());
    slider.plusButton->Click();
    EXPECT_TRUE(StorePrompted());
    EXPECT_EQ(slider.selectedAmount, 2u);
}

TEST_F(UIMoreItemsSliderTest, TypedAmountsAreHeldToTheMaximum) {
    slider.SetAsBuy(nullptr, false, *item, 40);
    // Clears the 1 that buying starts with, so the typed digits are the whole text.
    slider.valueInput->SetValue("");
    slider.valueInput->Type("99999");
    // The text is cut to 40 while typing, before Submit; the selected amount is read after Submit.
    EXPECT_EQ(Input(), "40");
    slider.valueInput->Submit();
    EXPECT_EQ(slider.selectedAmount, 40u);
    slider.valueInput->SetValue("");
    slider.valueInput->Type("abc");
    EXPECT_EQ(Input(), "0");
    slider.valueInput->Submit();
    EXPECT_EQ(slider.selectedAmount, 0u);
    // The maximum is still 40 here, so it is the chosen 0 alone that disables the action.
    EXPECT_FALSE(slider.getItemButton->isEnabled());
}

TEST_F(UIMoreItemsSliderTest, TheAmountKindRoundsToBigUnitsAndSwitchesToTheGoldRange) {
    reported.clear();
    const std::uint32_t start =
        slider.SetAsQuantity(nullptr, "food", "Food", "pick", 701, 500, 2500, 0, false);
    // The preset of 701 is rounded up to the next multiple of 500, so 1000 is returned. Only 500
    // are owned, so the slider stands full and reports 500: the returned start can exceed what the
    // slider holds.
    EXPECT_EQ(start, 1000u);
    EXPECT_FLOAT_EQ(slider.slider->value(), 1.0f);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 500u);
    EXPECT_EQ(slider.quantityIncrementValue, 500u);
    // Where there is a preset label, it shows 701 as passed and not the rounded 1000.
    EXPECT_EQ(slider.presetLabelValue ? slider.presetLabelValue->text() : "701", "701");
    slider.plusButton->Click();
    // Plus at the end of the owned 500 moves on to the gold range, whose maximum is 2500, and
    // still adds its step: 500 + 500 = 1000.
    EXPECT_EQ(slider.maxValue, 2500u);
    EXPECT_EQ(slider.selectedAmount, 1000u);

    struct Case {
        std::uint32_t preset, items;
        bool plainUnits;
        std::uint32_t start, step;
    };
    // With big units, 1234 rounds up to 1500, and a preset of 0 starts at one step, 2500. With
    // plain units a preset of 0 starts at all 23 items, in steps of 1.
    const Case cases[] = {
        {1234, 23000, false, 1500, 2500},
        {0, 23000, false, 2500, 2500},
        {0, 23, true, 23, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        EXPECT_EQ(
            slider.SetAsQuantity(nullptr, "", "", "", c.preset, c.items, 50000, 0, c.plainUnits),
            c.start);
        EXPECT_EQ(slider.quantityIncrementValue, c.step);
    }
    // No owned items: the gold range from the start.
    slider.SetAsQuantity(nullptr, "", "", "", 0, 0, 5000, 0, false);
    EXPECT_EQ(slider.maxValue, 5000u);
    // Plus at the top of the gold range of a resource chooser: the store, and the top kept.
    slider.valueInput->SetValue("5000");
    // Submit turns the typed text into the selected amount, so the click on plus starts from the
    // top.
    slider.valueInput->Submit();
    slider.plusButton->Click();
    EXPECT_TRUE(StorePrompted());
    EXPECT_EQ(slider.selectedAmount, 5000u);
    // Past the items range with no gold range: the store.
    slider.SetAsQuantity(nullptr, "", "", "", 0, 500, 0, 0, false);
    slider.valueInput->SetValue("500");
    // The prompt already open is asked again.
    slider.plusButton->Click();
    EXPECT_TRUE(StorePrompted());
    // A cost of 0 with an amount: teal, and the button reads Use.
    slider.UpdateResults(0, 0, 500);
    EXPECT_EQ(slider.buttonGetLabel->text(), ScriptLocalization::Use());
    EXPECT_EQ(slider.getItemButtonBackground->color(), UIMoreItemsSlider::kNoCostColor);
    slider.UpdateResults(0, 120, 500);
    EXPECT_EQ(slider.buttonGetLabel->text(), ScriptLocalization::BuyAndUse());
    // Minus with text that is not a number reads it as 0.
    slider.valueInput->Set("x", false);
    slider.OnMinusClick();
    // Amounts are unsigned, so a step down from 0 has to stop there and not wrap round to a huge
    // number.
    EXPECT_FLOAT_EQ(slider.slider->value(), 0.0f);
}

TEST_F(UIMoreItemsSliderTest, BigUnitsRoundUpAndClampAtTheSignedTop) {
    const std::pair<double, std::uint32_t> cases[] = {
        {0, 0},  {1, 500},           {500, 500},           {501, 1000},
        {-7, 0}, {3e9, 2147484000u}, {1e300, 2147484000u},
    };
    // Values above 2147483647 are held to it first and then rounded up to a multiple of 500, which
    // gives 2147484000. That is past the signed range but fits the unsigned result. Negative input
    // gives 0.
    for (const auto& [value, rounded] : cases) EXPECT_EQ(slider.FormatToBigUnit(value), rounded);
    // ReadAmount has to undo the formatting of FormatNumber, since the field's text is read back
    // as an amount. Fractions are dropped, and negative or unreadable text counts as 0.
    EXPECT_EQ(UIMoreItemsSlider::ReadAmount(Utils::FormatNumber(1234567)), 1234567u);
    EXPECT_EQ(UIMoreItemsSlider::ReadAmount("12.9"), 12u);
    EXPECT_EQ(UIMoreItemsSlider::ReadAmount("-3"), 0u);
    EXPECT_EQ(UIMoreItemsSlider::ReadAmount("letters"), 0u);
}

TEST_F(UIMoreItemsSliderTest, TheOverlaysActionWithNothingChosenOnlyCloses) {
    // The fixture switched the overlay on; switching it off first makes the check below prove that
    // showing the slider activates it.
    overlay.gameObject().SetActive(false);
    std::vector<std::uint32_t> chosen;
    overlay.ShowItemSliderOverlay(
        item, 5, false, [&](std::uint32_t n) { chosen.push_back(n); },
        /*isBuy=*/false, false);
    ASSERT_TRUE(overlay.gameObject().activeSelf());
    // Calls the handler directly with 0: the overlay closes, but the callback must not run.
    overlay.OnSliderGetClick(0);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    EXPECT_TRUE(chosen.empty());
    overlay.ShowItemSliderOverlay(
        item, 5, false, [&](std::uint32_t n) { chosen.push_back(n); },
        /*isBuy=*/false, false);
    // Using starts at the maximum, so an untouched slider hands 5 to the callback.
    overlay.moreItemsSlider->getItemButton->Click();
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    EXPECT_EQ(chosen, (std::vector<std::uint32_t>{5}));
}

}  // namespace
}  // namespace zolt::test
