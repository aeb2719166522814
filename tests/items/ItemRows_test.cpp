// The item base's row fillings and the row's display operations: the owned, store, preview and
// promotional rows, a row filled twice, the tier backgrounds, and the multi speed-up button's
// count for the speed-up window's timer.
#include "city/HealTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/VIPState.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemsHandler.h"
#include "items/ItemsHooks.h"
#include "items/UISpeedUpItems.h"
#include "items/support/ItemRow.h"
#include "store/IAPStoreProduct.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// A null control counts as hidden, so a row without a button and a row with its button switched
// off read the same. Only the control's own flag is looked at, not its parents'.
bool Shown(const engine::Component* control) {
    return control && control->gameObject().activeSelf();
}

class ItemRowsTest : public PushTest {
protected:
    ItemRowsTest() : row(MakeItemRow()) {}
    // All of these are static or shared and would outlive the test. The hooks matter most: the
    // promotional test's lambdas hold references to a local vector, which is gone once the test
    // body returns.
    ~ItemRowsTest() override {
        ItemsHooks::Reset();
        ItemsHandler::PromoPacksWithTempBoosts.clear();
        Game::Instance().InAppPurchaseStoreItems.clear();
        UISpeedUpItems::timerPressed = nullptr;
        UIItem::lastUsedItem.clear();
    }

    // Sets only what the rows compute with. The title, icon and description the tests expect
    // ("Test Item", "test_icon", "not SET") come with the item type itself.
    std::shared_ptr<TestItem> Record(std::string id, int amount, int cost = 0) {
        auto item = std::make_shared<TestItem>();
        item->Id = std::move(id);
        item->Amount = amount;
        item->GoldCost = cost;
        return item;
    }

    UIItem& row;
};

TEST_F(ItemRowsTest, TheOwnedStoreAndPreviewRows) {
    auto item = Record("7", 7, 1500);
    // The flag decides whether the use button is shown; the second call below, with false, has to
    // hide it again on the same row.
    item->SetItemForDisplay(row, true);
    EXPECT_EQ(row.amount->text(), ScriptLocalization::OwnItems() + ": 7");
    EXPECT_EQ(row.title->text(), "Test Item");
    EXPECT_EQ(row.description->text(), "not SET");
    EXPECT_EQ(row.icon->spriteName(), "test_icon");
    EXPECT_EQ(row.iconBackground->spriteName(), "icon_background_orange");
    EXPECT_EQ(row.Item, item);
    EXPECT_TRUE(Shown(row.useButton.get()));
    item->SetItemForDisplay(row, false);
    EXPECT_FALSE(Shown(row.useButton.get()));

    // The store rows write the price in plain digits, the preview formats it.
    item->SetItemForBuy(row);
    EXPECT_EQ(row.itemCost->text(), "1500");
    EXPECT_EQ(row.amount->text(), ScriptLocalization::OwnItems() + ": 7");
    // SetItemForBuy has just written the owned count here. Emptying the label shows that
    // SetItemForBuyAndUse leaves it alone; with the old text still in place the check could not
    // tell.
    row.amount->SetText("");
    item->SetItemForBuyAndUse(row);
    EXPECT_EQ(row.itemCost->text(), "1500");
    EXPECT_EQ(row.amount->text(), "");
    // Guards the checks around it: if 1500 were formatted as plain digits, the store's price and
    // the preview's could not be told apart.
    EXPECT_NE(Utils::FormatNumber(1500), "1500");

    // Switched on first, so that the preview has something to hide.
    row.useButton->gameObject().SetActive(true);
    // The amount shown is the argument, 12000, not the 7 the item owns. The flag shows or hides
    // the price's parent object, so whatever else sits under that parent goes with it.
    item->SetItemForPreview(row, 12000, /*isBuy=*/true);
    EXPECT_EQ(row.amount->text(), "X " + Utils::FormatNumber(12000u));
    EXPECT_EQ(row.itemCost->text(), Utils::FormatNumber(1500));
    EXPECT_TRUE(row.itemCost->gameObject().parent()->activeSelf());
    EXPECT_FALSE(Shown(row.useButton.get()));
    item->SetItemForPreview(row, 3, /*isBuy=*/false);
    EXPECT_FALSE(row.itemCost->gameObject().parent()->activeSelf());
    EXPECT_FALSE(Shown(row.useButton.get()));

    // Without an amount label, purchase or use button the row is filled without them.
    UIItem& bare = MakeItemRow();
    // These controls are optional on a row, and each filling has to check them before use. The
    // price is still written, which shows that the filling ran on past the missing ones.
    bare.amount = nullptr;
    bare.purchaseButton = nullptr;
    bare.useButton = nullptr;
    item->SetItemForDisplay(bare, true);
    item->SetItemForBuy(bare);
    EXPECT_EQ(bare.itemCost->text(), "1500");
}

// Rows are reused, so SetItemForBuy has to empty both buttons' handlers before new ones are added.
// If it did not, the clicks would give "use 1", "use 2", "buy 1", "buy 2", and one tap would act
// on two items.
TEST_F(ItemRowsTest, ARowFilledAgainKeepsOnlyTheLastFillingsHandlers) {
    std::vector<std::string> clicks;
    const auto fill = [&](const std::shared_ptr<TestItem>& item) {
        item->SetItemForBuy(row);
        // The id is copied into the handler, so a handler left over from the first filling would
        // still report "1" and be noticed.
        row.useButton->onClick.Add([&, id = item->Id] { clicks.push_back("use " + id); });
        row.purchaseButton->onClick.Add([&, id = item->Id] { clicks.push_back("buy " + id); });
    };
    fill(Record("1", 1));
    fill(Record("2", 1));
    row.useButton->Click();
    row.purchaseButton->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"use 2", "buy 2"}));
}

TEST_F(ItemRowsTest, TheTierColoursTheIconBackground) {
    struct Case {
        Item::ItemTier tier;
        std::string sprite;
        engine::Color colour;
    };
    // Legendary shares the orange sprite with Normal and differs only in its tint, so the sprite
    // name alone does not identify the tier. The other tiers need plain white for their sprite to
    // show its own colours.
    const Case cases[] = {
        {Item::ItemTier::Normal, "icon_background_orange", engine::Color::White()},
        {Item::ItemTier::Rare, "icon_background_blue", engine::Color::White()},
        {Item::ItemTier::Epic, "icon_background_purple", engine::Color::White()},
        {Item::ItemTier::Legendary,
         "icon_background_orange",
         {219 / 255.0f, 86 / 255.0f, 98 / 255.0f, 1}},
    };
    auto item = Record("1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        item->tier = c.tier;
        // The filling sets the default orange background, so the tier is applied after it; the
        // other way round the filling would overwrite the tier's sprite.
        item->SetItemForDisplay(row, true);
        item->SetBackGroundBasedOnTier(row);
        EXPECT_EQ(row.iconBackground->spriteName(), c.sprite);
        EXPECT_EQ(row.iconBackground->color(), c.colour);
    }
}

// The lookup takes two steps: the item's id gives a product id in PromoPacksWithTempBoosts, and
// that id has to be found among the store's products to get the pack and its name. Here "5" leads
// to "pack.boosts" and on to "Boost Pack".
TEST_F(ItemRowsTest, APromotionalRowOpensTheStoreOnThePackThatOffersTheItem) {
    auto product = std::make_shared<IAPStoreProduct>();
    product->ProductId = "pack.boosts";
    product->PackName = "Boost Pack";
    Game::Instance().InAppPurchaseStoreItems.push_back(product);
    ItemsHandler::PromoPacksWithTempBoosts["5"] = "pack.boosts";
    std::vector<std::string> calls;
    ItemsHooks::SelectStorePack = [&](const IAPStoreProduct& p) { calls.push_back(p.PackName); };
    ItemsHooks::UpdateShowItemsBoostersLists = [&] { calls.push_back("boosters"); };

    auto promo = Record("5", 0);
    promo->SetItemForSmartPromo(row);
    EXPECT_EQ(row.description->text(),
              ScriptLocalization::Replace(ScriptLocalization::BoostersInfoGoToStore(),
                                          "{PACK_NAME}", "Boost Pack"));
    EXPECT_TRUE(Shown(row.goToStoreButton.get()));
    EXPECT_FALSE(Shown(row.useButton.get()));
    EXPECT_FALSE(Shown(row.purchaseButton.get()));
    EXPECT_FALSE(Shown(row.infoButton.get()));
    row.goToStoreButton->gameObject().SetActive(true);
    row.goToStoreButton->Click();
    Step();
    // The order counts as well: the pack is selected before the booster lists are updated.
    EXPECT_EQ(calls, (std::vector<std::string>{"Boost Pack", "boosters"}));
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->store.get());

    // Without the pack in the store's list: the item's own description, and a button that opens
    // nothing.
    calls.clear();
    // The first step succeeds and the second fails: "6" has a product id, but no product in the
    // store carries it.
    ItemsHandler::PromoPacksWithTempBoosts["6"] = "pack.gone";
    auto orphan = Record("6", 0);
    orphan->SetItemForSmartPromo(row);
    EXPECT_EQ(row.description->text(), "not SET");
    row.goToStoreButton->Click();
    EXPECT_TRUE(calls.empty());
    // Undoes the promotional layout: the store button goes, and the use, purchase and info buttons
    // come back together. A row reused for an ordinary item depends on this.
    row.SetGoToStore(false);
    EXPECT_FALSE(Shown(row.goToStoreButton.get()));
    EXPECT_TRUE(Shown(row.useButton.get()) && Shown(row.purchaseButton.get()) &&
                Shown(row.infoButton.get()));
}

TEST_F(ItemRowsTest, TheValueLabelsAndTheIconSize) {
    row.SetSpecialLabel("15");
    EXPECT_EQ(row.specialLabel->text(), "15");
    // The same 20 in each case, so only the kind decides whether it reads as a percentage, a
    // duration or a shortened number.
    const std::pair<UIItem::ItemBonusKind, std::string> bigs[] = {
        {UIItem::ItemBonusKind::Percent, "20%"},
        {UIItem::ItemBonusKind::Time, Utils::FormatTimeShortFriendly(20)},
        {UIItem::ItemBonusKind::Kilo, Utils::FormatNumberKilo(20u)},
    };
    for (const auto& [kind, text] : bigs) {
        row.SetSpecialLabelBig(20, kind);
        EXPECT_EQ(row.specialLabelBig->text(), text);
    }
    row.SetSmallLayout();
    EXPECT_FALSE(Shown(row.amount.get()));

    // The icon takes its size at the end of the frame, and only on a row that is shown.
    row.icon->SetDimensions(40, 40);
    row.SetIconSize(92, 92);
    EXPECT_EQ(row.icon->width(), 40);
    Step();
    EXPECT_EQ(row.icon->width(), 92);
    EXPECT_EQ(row.icon->height(), 92);
    // On a hidden row the request is dropped, so the icon keeps the 92 of the last size applied
    // instead of 10.
    row.gameObject().SetActive(false);
    row.SetIconSize(10, 10);
    Step();
    EXPECT_EQ(row.icon->width(), 92);
}

// The count is one less than the smaller of the units owned and the units that fit in the time
// left. Healing: 3600 / 300 = 12, so 11. With VIP, ten free minutes leave 3000 seconds, 10 units,
// so 9. Owning 5 gives 4, and owning 1 gives 0 and no button.
TEST_F(ItemRowsTest, TheMultiSpeedUpButtonOffersWhatFitsBeyondTheFreeSpeedUp) {
    const auto construction = std::make_shared<UpgradeBuildingTimer>(
        ParseJson(R"({"time_left": 3600, "tile_id": 0, "type_id": 1, "level": 2})"), 1);
    const auto healing = std::make_shared<HealTroopsTimer>(ParseJson(R"({"time_left": 3600})"));
    Game::VIPLevels[3].FreeSpeedUp = 10;
    struct Case {
        std::string name;
        std::shared_ptr<QueueTimer> timer;
        int owned;
        bool vip;
        std::string lastUsed;
        int count;  // 0: no button
    };
    const Case cases[] = {
        {"20 owned, construction", construction, 20, false, "30", 10},
        {"5 owned", construction, 5, false, "30", 4},
        {"2 owned", construction, 2, false, "30", 1},
        {"1 owned", construction, 1, false, "30", 0},
        {"another timer has no free minutes", healing, 20, false, "30", 11},
        {"the VIP level's free minutes", construction, 20, true, "30", 9},
        {"another item was used last", construction, 20, false, "31", 0},
        {"no timer", nullptr, 20, false, "30", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case, so an active VIP does not carry over. The level is 3
        // throughout and only IsActive changes: an inactive VIP's free minutes must not count.
        Game::Instance().VipState = std::make_shared<VIPState>();
        Game::Instance().VipState->Level = 3;
        Game::Instance().VipState->IsActive = c.vip;
        UISpeedUpItems::timerPressed = c.timer;
        // The button is offered only for the item used last, so this has to match the id "30"
        // given to the speed-up below; "31" hides it.
        UIItem::lastUsedItem = c.lastUsed;
        auto speedUp = std::make_shared<ItemSpeedUp>(ParseJson(R"({"seconds": 300})"));
        speedUp->Id = "30";
        speedUp->Amount = c.owned;
        speedUp->SetItemForDisplay(row, true);
        EXPECT_EQ(Shown(row.multiSpeedUpButton.get()), c.count > 0);
        // One row serves all the cases, so handlers would pile up if a filling did not clear them.
        // Two handlers would spend the units twice on one click, and a hidden button must keep
        // none.
        EXPECT_EQ(row.multiSpeedUpButton->onClick.size(), c.count > 0 ? 1u : 0u);
        if (c.count > 0) {
            EXPECT_EQ(row.multipleUseCount, c.count);
            EXPECT_EQ(row.multiSpeedUpLabel->text(), fmt::format("x{}", c.count));
        }
    }
    // Its click uses that many and forgets the item; a row that is disabled forgets it too.
    UIItem::lastUsedItem = "30";
    UISpeedUpItems::timerPressed = construction;
    auto speedUp = std::make_shared<ItemSpeedUp>(ParseJson(R"({"seconds": 300})"));
    speedUp->Id = "30";
    speedUp->Amount = 20;
    speedUp->SetItemForDisplay(row, true);
    row.multiSpeedUpButton->Click();
    EXPECT_EQ(UIItem::lastUsedItem, "");
    // The click has just cleared the id, so it is set again; otherwise the check after disabling
    // the row would pass without the row doing anything.
    UIItem::lastUsedItem = "30";
    row.gameObject().SetActive(false);
    EXPECT_EQ(UIItem::lastUsedItem, "");
    // The VIP table is static and the fixture's destructor does not touch it, so the test empties
    // it itself.
    Game::VIPLevels.clear();
}

}  // namespace
}  // namespace zolt::test
