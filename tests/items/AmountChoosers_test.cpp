// The amount choosers and the resource items window: the resource chooser's proposal of owned
// and store items, its debounced first search with the Food margin, its confirmation rule, minus
// and tabs, a press of use while a search is queued; the one-kind chooser's preselected amounts,
// bookmark room and units; the resource items window's rows and the top bar's tap.
#include "city/CityHooks.h"
#include "core/CityViewHooks.h"
#include "core/Resource.h"
#include "core/UIResources.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Events.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "items/Item.h"
#include "items/ResourceItemsScene.h"
#include "items/UIItem.h"
#include "items/UIMoreItemsSlider.h"
#include "items/UIResourcesItems.h"
#include "items/UIResourcesItemsAmount.h"
#include "items/UIResourcesItemsAmountSpecific.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using Steps = std::vector<ItemsSearch::Step>;

// Food (4) and Wood (2) items of 1000, 5000 and 10000; bookmark slots, lord experience, stamina.
constexpr std::string_view kCatalogue = R"({
    "2400": {"category": "resources", "resourceType": 4, "quantity": 1000},
    "2401": {"category": "resources", "resourceType": 4, "quantity": 5000},
    "2402": {"category": "resources", "resourceType": 4, "quantity": 10000},
    "2200": {"category": "resources", "resourceType": 2, "quantity": 1000},
    "2201": {"category": "resources", "resourceType": 2, "quantity": 5000},
    "1300": {"category": "bookmarkSlots", "amount": 1},
    "4200": {"category": "lordXp", "amount": 100},
    "1500": {"category": "heroStamina", "amount": 500}})";
// Gold price by item id, for the ids of the catalogue above. A 5000 pack costs 40 against 50 for
// five of 1000, so a test's total cost shows which packs the proposal took.
constexpr std::string_view kPrices =
    R"({"2400": 10, "2401": 40, "2402": 70, "2200": 10, "2201": 40, "1300": 250, "4200": 20,
        "1500": 100})";

// Sets up the item catalogue, the store prices and 1000 gold on the shared Game, then drives the
// choosers through the real windows. A test that needs other gold sets it before opening, since
// the proposal depends on it.
class AmountChoosersTest : public PushTest {
protected:
    AmountChoosersTest() {
        ResourceItemsScene::InstallSlots();
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(kCatalogue));
        game.Items->StoreItems(SharedJson(kPrices));
        game.GoldAmount = 1000;
    }
    // Game::Instance() outlives the test, so the gold and bookmark capacities set here go back to
    // 0. The windows and modals are closed too, with two steps run afterwards, so the next test
    // does not start with this one's chooser on screen.
    ~AmountChoosersTest() override {
        Game& game = Game::Instance();
        game.GoldAmount = 0;
        game.BookmarksCapacity = game.MaxBookmarksCapacity = 0;
        UIModal::HideAll();
        UIWindow::CloseAll();
        Step(2);
    }

    // Replaces the whole owned list rather than adding to it: a second call in the same test drops
    // the earlier items.
    static void Own(std::string_view counts) { Game::Instance().Items->PlayerItems = ParseJson(counts); }
    UIResourcesItemsAmount& Chooser() { return *UIHooks::Hub()->uiScripts->uiResourcesAmount; }
    UIResourcesItemsAmountSpecific& One() {
        return *UIHooks::Hub()->uiScripts->uiResourcesItemsAmountSpecific;
    }
    // As an opener lacking a resource does it.
    void Open(int resource, int quantity) {
        // The resource and amount are handed over before the window is shown. The chooser's preset
        // can then be read right after Open, while the proposal itself needs Settle.
        CityHooks::SetResourcesItemsAmount(resource, quantity);
        UIWindow::Show(UIHooks::Hub()->uiWindows->resourcesItemsQuantity.get(), true);
    }
    // Past the debounce.
    void Settle() { RunFor(1.5); }
    // The general dialog can carry other statements, so being visible is not enough: its text must
    // also be the gold confirmation's.
    static bool Confirming() {
        auto& dialog = *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
        return dialog.gameObject().activeInHierarchy() &&
               dialog.statementLabel->text() == ScriptLocalization::GoldSpendConfirmationPopupText();
    }
    // The preview rows: item id and the "X n" amount, store rows marked.
    static std::vector<std::string> Rows(UIItemsAmountChooser& chooser) {
        std::vector<std::string> rows;
        GameObject& grid = chooser.grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            UIItem* item = grid.GetChild(i)->GetComponent<UIItem>();
            // Grid children without an item widget, or with no item set on it, are passed over, so
            // the result lists just the filled rows, in grid order.
            if (!item || !item->Item) continue;
            rows.push_back(item->Item->Id + " " + item->amount->text() +
                           (item->Item->ItemKind == ItemKind::StoreItem ? " store" : ""));
        }
        return rows;
    }
};

TEST_F(AmountChoosersTest, OwnedItemsCoverTheAmountAndGoAtOnce) {
    Own(R"({"2400": 5, "2401": 2, "2200": 9})");
    Open(4, 3000);
    Settle();
    UIResourcesItemsAmount& chooser = Chooser();
    EXPECT_EQ(chooser.localizedResourceTitle, ScriptLocalization::FoodResource());
    EXPECT_EQ(chooser.resourceIconSprite, "food_l");
    // 3000 is three items of 1000. The 5000 one would overshoot, and the nine wood items play no
    // part in a Food request.
    EXPECT_EQ(chooser.myArrangement.Steps, (Steps{{2400, 3}}));
    EXPECT_TRUE(chooser.storeArrangement.Steps.empty());
    EXPECT_EQ(Rows(chooser), (std::vector<std::string>{"2400 X 3"}));
    EXPECT_EQ(chooser.moreItemsSlider->totalCost, 0u);
    EXPECT_EQ(chooser.moreItemsSlider->buttonGetLabel->text(), ScriptLocalization::Use());
    // With a cost of 0 against 1000 gold the press goes through without the dialog, and the
    // chooser stops being the current window.
    chooser.moreItemsSlider->OnButtonClick();
    Step(2);
    EXPECT_FALSE(Confirming());
    EXPECT_NE(UIWindow::current(), UIHooks::Hub()->uiWindows->resourcesItemsQuantity.get());
}

TEST_F(AmountChoosersTest, WhatOwnedItemsLeaveIsBoughtAndShownFirst) {
    Own(R"({"2400": 2})");
    Open(4, 7000);
    Settle();
    UIResourcesItemsAmount& chooser = Chooser();
    // The two owned items give 2000 of the 7000, which leaves 5000 for the store.
    EXPECT_EQ(chooser.myArrangement.Steps, (Steps{{2400, 2}}));
    // 5000 is not below the 5000 left, so the search starts below it.
    EXPECT_EQ(chooser.storeArrangement.Steps, (Steps{{2400, 5}}));
    // Store rows come before the owned ones in the grid, though owned items are used up first when
    // the proposal is worked out.
    EXPECT_EQ(Rows(chooser), (std::vector<std::string>{"2400 X 5 store", "2400 X 2"}));
    // Five items of 1000 at 10 gold. The slider's 7,000 is the owned 2000 plus the bought 5000.
    EXPECT_EQ(chooser.moreItemsSlider->totalCost, 50u);
    EXPECT_EQ(chooser.moreItemsSlider->valueInput->value(), "7,000");
    // Nothing asked: nothing proposed.
    chooser.ComputeList(0);
    // ComputeList is called directly here, past the debounce, so the rows and the slider are read
    // without Settle.
    EXPECT_TRUE(Rows(chooser).empty());
    EXPECT_EQ(chooser.moreItemsSlider->valueInput->value(), "0");
    EXPECT_EQ(chooser.moreItemsSlider->totalCost, 0u);
}

// The cases fit one rule: ask when the cost reaches 5000, or 90% of the gold rounded down. With 1
// gold that share is 0, so a cost of 0 already asks; with 2 gold it is 1, so it does not. With 100
// gold the limit is 90.
TEST_F(AmountChoosersTest, GoldAndPriceDecideTheConfirmation) {
    struct Case {
        std::uint32_t gold, cost;
        bool asks;
    };
    const Case cases[] = {
        {0, 0, true},   {1, 0, true},       {2, 0, false},          {100, 89, false},
        {100, 90, true}, {1000000, 4999, false}, {1000000, 5000, true},
        // In 32 bits, gold x 90 wraps to 14 here and every price would ask.
        {47721859, 100, false},
    };
    Own(R"({"2400": 5})");
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("gold {} cost {}", c.gold, c.cost));
        Game::Instance().GoldAmount = c.gold;
        Open(4, 1000);
        // The opening search must have run before the cost is overwritten below. OnUseBuyClick
        // runs a search that is still queued, and its result would replace the case's cost.
        Settle();
        // The owned items cover 1000 for nothing, so the case's price is put into the slider by
        // hand.
        Chooser().moreItemsSlider->UpdateResults(0, c.cost, 1000);
        Chooser().OnUseBuyClick(1000);
        Step(2);
        EXPECT_EQ(Confirming(), c.asks);
        // The dialog of a case that asks must be gone before the next one, or Confirming would
        // still see it.
        UIModal::HideAll();
        UIWindow::CloseAll();
        Step(2);
    }
}

TEST_F(AmountChoosersTest, FoodAsksForAnHourOfUpkeepMoreThanTheSliderShows) {
    // The Food stock with its upkeep must be in place before Open, because the margin is worked
    // out as the chooser opens.
    Game::Instance().setResource(std::make_shared<Resource>(ParseJson(
        R"({"type": 4, "amount": 5000, "updated_at": "2026-01-01T00:00:00.000Z",
            "production": 0, "productionBonus": 0, "capacity": 1000000, "capacityBonus": 0,
            "upkeep": 36000})")));
    Own(R"({"2400": 10})");
    Open(4, 3000);
    UIResourcesItemsAmount& chooser = Chooser();
    // Read before Settle: the preset and the slider keep the 3000 asked for, while the amount to
    // search for already holds the margin.
    EXPECT_EQ(chooser.presetQuantity, 3000u);
    EXPECT_EQ(chooser.seekedQuantity, 3030u);
    EXPECT_EQ(chooser.moreItemsSlider->valueInput->value(), "3,000");
    Settle();
    // Three items give 3000, short of the 3030 sought, so a fourth is proposed.
    EXPECT_EQ(chooser.myArrangement.Steps, (Steps{{2400, 4}}));
    // The resource stays on the shared Game, so it is replaced by one without upkeep to keep this
    // margin out of later tests.
    Game::Instance().setResource(std::make_shared<Resource>(ParseJson(
        R"({"type": 4, "amount": 0, "updated_at": "2026-01-01T00:00:00.000Z", "production": 0,
            "productionBonus": 0, "capacity": 1000000, "capacityBonus": 0})")));
}

TEST_F(AmountChoosersTest, MinusShrinksAStoreProposalByAtLeastItsFirstUnit) {
    Open(4, 7000);
    Settle();
    UIResourcesItemsAmount& chooser = Chooser();
    // 2 x 1000 + 5000 covers exactly 7000, all from the store.
    ASSERT_EQ(chooser.storeArrangement.Steps, (Steps{{2400, 2}, {2401, 1}}));
    const std::uint32_t covered = chooser.CoveredQuantity();
    chooser.OnMinusSliderPressed(500);
    // The press asks for 500 less, but the first step's unit is 1000, so 6000 is sought. At 6500
    // the same packs would be needed again and the press would change nothing.
    EXPECT_EQ(chooser.seekedQuantity, covered - 1000);
    Settle();
    EXPECT_LE(chooser.CoveredQuantity(), covered - 1000);
}

TEST_F(AmountChoosersTest, NothingOwnedNorAffordableFreezesTheSlider) {
    // Set before Open, since the slider's gold limit comes from the gold held. With nothing owned
    // either, both limits are 0 and the button is disabled.
    Game::Instance().GoldAmount = 0;
    Open(4, 3000);
    Settle();
    UIMoreItemsSlider& slider = *Chooser().moreItemsSlider;
    EXPECT_EQ(slider.maxValueItems, 0u);
    EXPECT_EQ(slider.maxValueGold, 0u);
    EXPECT_FALSE(slider.getItemButton->isEnabled());
    EXPECT_TRUE(Chooser().myArrangement.Steps.empty());
    EXPECT_TRUE(Chooser().storeArrangement.Steps.empty());
}

TEST_F(AmountChoosersTest, UseWhileASearchIsQueuedSendsTheProposalTheSliderShows) {
    Own(R"({"2400": 20})");
    Open(4, 3000);
    Settle();
    UIResourcesItemsAmount& chooser = Chooser();
    ASSERT_EQ(chooser.myArrangement.Steps, (Steps{{2400, 3}}));
    chooser.OnSliderChangedValue(8000);  // a drag, its search still waiting
    ASSERT_TRUE(chooser.computeQueued);
    // The press first runs the waiting search, so eight items are used to match the 8,000 on the
    // slider. Without that, the older proposal of three would be sent.
    chooser.OnUseBuyClick(8000);
    EXPECT_FALSE(chooser.computeQueued);
    EXPECT_EQ(chooser.myArrangement.Steps, (Steps{{2400, 8}}));
    EXPECT_EQ(chooser.moreItemsSlider->valueInput->value(), "8,000");
}

TEST_F(AmountChoosersTest, ATabKeepsTheOpenersAmountAndAResourceButtonOnlyNamesTheResource) {
    Own(R"({"2400": 5, "2200": 9})");
    Open(2, 3000);
    Settle();
    UIResourcesItemsAmount& chooser = Chooser();
    EXPECT_EQ(chooser.myArrangement.Steps, (Steps{{2200, 3}}));
    // The tab's position is not the resource type: tab 0 selects type 4. The 3000 asked for wood
    // carries over, and a new search proposes food items for it.
    chooser.tabItems[0]->OnClick(engine::widgets::PointerEvent{});  // Food
    EXPECT_EQ(chooser.selectedResource, 4);
    EXPECT_EQ(chooser.presetQuantity, 3000u);
    Settle();
    EXPECT_EQ(chooser.myArrangement.Steps, (Steps{{2400, 3}}));

    // The None button leaves the selection as it was, while Silver moves it to type 5.
    SetResourcesItemsResourceType button;
    button.resourceType = SetResourcesItemsResourceType::ResourceType::None;
    button.OnClick();
    EXPECT_EQ(chooser.selectedResource, 4);
    button.resourceType = SetResourcesItemsResourceType::ResourceType::Silver;
    button.OnClick();
    EXPECT_EQ(chooser.selectedResource, 5);
}

TEST_F(AmountChoosersTest, LordExperiencePreselectsWhatTheNextLevelLacks) {
    HeroHandler& heroes = *Game::Instance().HeroHandler;
    heroes.SetHeroLevelsDetails(ParseJson(R"({"1": {"requiredXp": 0}, "2": {"requiredXp": 1000}})"));
    auto hero = std::make_shared<Hero>();
    hero->Level = 1;
    hero->CurrentLevelXP = 300;
    // The hero must be set before the chooser opens, because the amount lacking is worked out from
    // its level and experience.
    heroes.SetHero(hero);
    One().ShowItemsAmountLordXp();
    EXPECT_EQ(One().selectedItemCategory, UIResourcesItemsAmountSpecific::Kind::lordXp);
    // Level 2 needs 1000 and the hero has 300, so 700 is lacking; the label shows one more than
    // that. The preset rounds 701 up to the next multiple of 500.
    EXPECT_EQ(One().moreItemsSlider->presetLabelValue->text(), "701");
    EXPECT_EQ(One().presetQuantity, 1000u);  // the slider's start, in units of 500
    // The hero handler is shared, so a blank hero takes this one's place for later tests.
    heroes.SetHero(std::make_shared<Hero>());
}

TEST_F(AmountChoosersTest, BookmarksAreBoundByTheCapacitysRoomAndUseSingleUnits) {
    Game& game = Game::Instance();
    game.BookmarksCapacity = 20;
    game.MaxBookmarksCapacity = 40;
    Own(R"({"1300": 3})");
    One().ShowItemsAmountBookmarks();
    // The same chooser object serves the three openings in this test, so what one kind leaves on
    // it, such as the unit format flag, has to be set again by the next.
    UIResourcesItemsAmountSpecific& one = One();
    EXPECT_EQ(one.presetQuantity, 15u);  // min(5 x 3, 40 - 20)
    EXPECT_TRUE(one.dontUseBigUnitFormat);
    EXPECT_EQ(one.moreItemsSlider->storeSumQuantity, 5u);  // 40 - 20 - 15
    // 1000 gold at 250 each.
    EXPECT_EQ(one.moreItemsSlider->maxValueGold, 4u);      // 1000 gold buy 4 slots, within 5
    EXPECT_EQ(one.moreItemsSlider->quantityIncrementValue, 1u);

    // Capacity already full once the owned items count: the room is 0, never below.
    UIWindow::CloseAll();
    Step(2);
    // The room is now 40 - 30 = 10, less than the 15 the owned items give. 40 - 30 - 15 would be
    // -5, so the store's share is held at 0 and plus is disabled.
    game.BookmarksCapacity = 30;
    One().ShowItemsAmountBookmarks();
    EXPECT_EQ(one.moreItemsSlider->storeSumQuantity, 0u);
    EXPECT_FALSE(one.moreItemsSlider->plusButton->isEnabled());

    // The stamina chooser next rounds to 500 again.
    UIWindow::CloseAll();
    Step(2);
    auto& heroes = *game.HeroHandler;
    heroes.Stamina = std::make_shared<HeroStamina>(ParseJson(
        R"({"amount": 1000, "production": 0, "capacity": 1000, "updatedAt": "2026-01-01T00:00:00.000Z"})"));
    Own(R"({"1500": 4})");
    One().ShowItemsAmountStamina();
    // The bookmark opening turned this flag on; the stamina opening has to clear it, or the slider
    // would keep moving by single units.
    EXPECT_FALSE(one.dontUseBigUnitFormat);
    EXPECT_EQ(one.moreItemsSlider->quantityIncrementValue % 500, 0u);
    // Taken off the shared handler again so that later tests do not find this stamina.
    heroes.Stamina = nullptr;
}

TEST_F(AmountChoosersTest, NoItemsAndNoGoldShowTheKindsNotice) {
    Game::Instance().GoldAmount = 0;
    // The catalogue holds no item of this kind and there is no gold, so the notice appears with
    // the kind's own text. The preset is still 1, not 0.
    One().ShowChangePlayerSideItems();
    EXPECT_TRUE(One().noItems->activeSelf());
    EXPECT_EQ(One().noItemsLabel->text(), ScriptLocalization::ChangePlayerSideItemMissing());
    EXPECT_EQ(One().presetQuantity, 1u);
    EXPECT_EQ(One().moreItemsSlider->maxValueGold, 0u);
}

TEST_F(AmountChoosersTest, TheResourceItemsWindowListsOwnedFirstSmallerUnitsFirst) {
    Own(R"({"2401": 1, "2400": 2})");
    const auto entries = UIResourceItemsTabContent::EntriesFor("1. Food");
    std::vector<std::string> ids;
    for (const auto& item : entries)
        ids.push_back(item->Id + (item->ItemKind == ItemKind::MyItem ? " owned" : " store"));
    // Owned items go by size, 1000 before 5000, whatever order Own lists them in. An owned id is
    // not repeated as a store row, so 2402 is the one left to buy.
    EXPECT_EQ(ids, (std::vector<std::string>{"2400 owned", "2401 owned", "2402 store"}));
    EXPECT_TRUE(UIResourceItemsTabContent::EntriesFor("6. Gold").empty());

    // The top bar's tap opens it on the resource's tab.
    UIResources::OnResourceClick(2);
    Step(3);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->resourcesItems.get());
    UIResourcesItems& window = *UIResourcesItems::instance;
    // The tab's index differs from the resource type: a tap on type 2 opens tab 4. That tab's
    // content is active while tab 0's is hidden.
    EXPECT_TRUE(window.tabItems[4]->value());
    EXPECT_TRUE(window.items[4]->gameObject().activeInHierarchy());
    EXPECT_FALSE(window.items[0]->gameObject().activeInHierarchy());
    EXPECT_EQ(window.items[4]->grid->gameObject().childCount(), 2u);  // the two wood store rows
}

}  // namespace
}  // namespace zolt::test
