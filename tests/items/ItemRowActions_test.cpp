// The item row's purchase actions: the quantity chooser's maximum (gold, bookmark capacity, a
// zero price), the gold confirmation (at once below 90 % of the gold and below 5000, computed in
// 64 bits; else the shared dialog first) and the black market's one-offer purchase.
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/UIItemBlackMarket.h"
#include "items/support/ItemRow.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

// Every purchase attempt in these tests ends in one of these log lines, so counting them counts
// the requests the row tried to send.
constexpr std::string_view kBuyNotSent = "Request to city.storeItemsHandler.purchaseItem not sent";
constexpr std::string_view kBlackNotSent =
    "Request to city.blackMarketHandler.purchaseItem not sent";

// The tests set gold and bookmark capacity on the one shared Game, so the destructor puts them
// back to zero. Otherwise the next test would compute its maximum and its confirmation limit from
// leftovers.
class ItemRowActionsTest : public PushTest {
protected:
    ~ItemRowActionsTest() override {
        Game& game = Game::Instance();
        game.GoldAmount = 0;
        game.BookmarksCapacity = game.MaxBookmarksCapacity = 0;
    }
    UIBuyUseItemOverlay& Overlay() { return *UIHooks::Hub()->uiScripts->uiBuyUserItemOverlay; }
    UIGeneralModalWithConfirmation& Dialog() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    // activeInHierarchy also needs the dialog's parents to be active, so a dialog switched on
    // under a hidden parent does not count as asking.
    bool Asking() { return Dialog().gameObject().activeInHierarchy(); }
    // The dialog and the request are checked only after a few frames, since a check straight after
    // a click could come before their work has run.
    void Settle() {
        for (int i = 0; i < 4; ++i) Step();
    }
    // The record's category goes through GetInitItem as a real item's would. The id and the price
    // are then set by hand, so a price in the record would be overwritten.
    std::shared_ptr<Item> Priced(std::string_view record, int cost) {
        auto item = ItemsHandler::GetInitItem(ParseJson(record));
        item->Id = "77";
        item->GoldCost = cost;
        return item;
    }
};

TEST(ItemGoldConfirmation, GoesAtOnceOnlyBelowNinetyPercentAndBelowFiveThousand) {
    struct Case {
        std::uint64_t total;
        std::uint32_t gold;
        bool atOnce;
    };
    // Both limits are strict and the 90 % threshold is cut to a whole number. For 5556 gold it is
    // 5000, so 4999 passes; for 2 gold it is 1, so a total of 1 asks. 8999 is below 9000 but still
    // fails the 5000 limit, and with no gold the threshold is 0, which not even a free purchase is
    // below.
    const Case cases[] = {
        {4000, 10000, true},
        {5200, 10000, false},
        {9000, 10000, false},
        {8999, 10000, false},
        {4999, 5556, true},
        {5000, 1000000, false},
        {0, 0, false},
        {1, 2, false},
        // 47,721,859 × 90 wraps in 32 bits (the threshold would be 0).
        {4000, 47721859, true},
        {4000, 4294967295u, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " of " << c.gold);
        EXPECT_EQ(UIItem::GoesAtOnce(c.total, c.gold), c.atOnce);
    }
}

TEST_F(ItemRowActionsTest, APurchaseAsksFirstFromFiveThousandOrNinetyPercentOfTheGold) {
    Game::Instance().GoldAmount = 10000;
    UIItem& row = MakeItemRow();
    row.Item = Priced(R"({"category": "goldenScroll", "amount": 1})", 400);
    // 10 × 400 = 4000 is below both 9000 and 5000, so the request goes without a dialog.
    row.OnBuyOverlayClick(10);
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(log.Count(kBuyNotSent), 1u);

    // 13 × 400 = 5200 is still below 90 % of the gold; the 5000 limit alone makes it ask. Nothing
    // may be sent while the dialog is open.
    row.OnBuyOverlayClick(13);
    Settle();
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::Notice());
    EXPECT_EQ(Dialog().statementLabel->text(),
              ScriptLocalization::GoldSpendConfirmationPopupText());
    EXPECT_EQ(log.Count(kBuyNotSent), 1u);
    Dialog().cancelButton->Click();
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(log.Count(kBuyNotSent), 1u);

    // The same purchase after a cancel asks again, and OK adds exactly one request: the cancelled
    // one must not be sent along with it.
    row.OnBuyOverlayClick(13);
    Settle();
    Dialog().okButton->Click();
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(log.Count(kBuyNotSent), 2u);
}

TEST_F(ItemRowActionsTest, ABlackMarketOfferOfFiveThousandAlwaysAsksFirst) {
    // 90 % of this gold is 900,000, so only the fixed 5000 limit can bring up the dialog here.
    Game::Instance().GoldAmount = 1000000;
    engine::GameObject& object = engine::GameObject::Create("Offer");
    auto* row = object.AddComponent<UIItemBlackMarket>();
    row->Item = Priced(R"({"category": "gold", "amount": 10})", 5000);
    row->blackMarketItemOrder = "thirdItem";
    row->BuyItem();
    Settle();
    ASSERT_TRUE(Asking());
    // An offer is bought as a whole, so the quantity chooser must stay closed.
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
    Dialog().okButton->Click();
    Settle();
    EXPECT_EQ(log.Count(kBlackNotSent), 1u);

    // 4,999 goes at once; too little gold for one sends nothing.
    row->Item->GoldCost = 4999;
    row->BuyItem();
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(log.Count(kBlackNotSent), 2u);
    // One gold short of the price of 4999, so the count has to stay at 2.
    Game::Instance().GoldAmount = 4998;
    row->BuyItem();
    Settle();
    EXPECT_EQ(log.Count(kBlackNotSent), 2u);
}

TEST_F(ItemRowActionsTest, TheChoosersMaximumIsWhatTheGoldOrTheBookmarkCapacityAllows) {
    Game& game = Game::Instance();
    game.GoldAmount = 1000;
    struct Case {
        const char* name;
        std::string_view record;
        int cost;
        std::uint32_t capacity, maxCapacity;
        std::uint32_t max;
    };
    // 1000 / 300 gives 3, the remainder buying nothing. For the bookmarks (50 − 40) / 5 = 2 holds,
    // although the gold would pay for 100. With 60 of 50 the unsigned difference would wrap to
    // over four billion, so the case expects 0.
    const Case cases[] = {
        {"gold / cost", R"({"category": "goldenScroll"})", 300, 0, 0, 3},
        {"bookmarks 40 of 50", R"({"category": "bookmarkSlots", "amount": 5})", 10, 40, 50, 2},
        // Above the highest capacity: none, not a wrapped count.
        {"bookmarks over the top", R"({"category": "bookmarkSlots", "amount": 5})", 10, 60, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.BookmarksCapacity = c.capacity;
        game.MaxBookmarksCapacity = c.maxCapacity;
        UIItem& row = MakeItemRow();
        row.Item = Priced(c.record, c.cost);
        row.BuyItem();
        ASSERT_TRUE(Overlay().gameObject().activeSelf());
        EXPECT_EQ(Overlay().moreItemsSlider->maxValue, c.max);
        // Closes the chooser again, so that the next case's check for an open overlay proves its
        // own opening.
        Overlay().ToggleOverlay();
    }
    // A zero price: nothing to buy for gold.
    UIItem& row = MakeItemRow();
    row.Item = Priced(R"({"category": "gold", "amount": 10})", 0);
    // The price is the divisor of the gold maximum, so zero needs its own path: the chooser still
    // opens, with a maximum of 0.
    row.BuyAndUseItem();
    ASSERT_TRUE(Overlay().gameObject().activeSelf());
    EXPECT_EQ(Overlay().moreItemsSlider->maxValue, 0u);
}

}  // namespace
}  // namespace zolt::test
