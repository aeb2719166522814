// The store's visits and the black market against the real Pomelo test server: each visit's
// body as the server got it (a plain visit an empty object, the pack ids as their digits); the
// black market opened from the city, refreshed once (the price follows the server's new count),
// an offer bought (the list rebuilt from the reply), and a price the server does not list refused
// with its dialog.
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "store/UIBlackMarketBuilding.h"
#include "store/support/BlackMarketRows.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class StorePomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
    }
    std::vector<std::string> dialogs;
};

TEST_F(StorePomeloServer, EachVisitTellsTheServerWhereItCameFrom) {
    Connect();
    hub->LogEnterStore();
    ASSERT_TRUE(Until([&] { return LastBody("city.trackingHandler.store") == "{}"; }));
    // A float's general text would send 12345678 in exponent form.
    hub->LogEnterStoreFromPromoButton(12345678);
    ASSERT_TRUE(Until([&] {
        return LastBody("city.trackingHandler.store") ==
               R"({"promoButton":"1","pack id":"12345678"})";
    }));
    hub->LogEnterMoreDetailsStorePack("205");
    ASSERT_TRUE(
        Until([&] { return LastBody("city.trackingHandler.store") == R"({"externalId":"205"})"; }));
}

TEST_F(StorePomeloServer, TheBlackMarketIsOpenedRefreshedAndBoughtFrom) {
    Connect();
    UIBlackMarket& market = *hub->uiScripts->uiBlackMarket;
    UIBlackMarketBuilding& entry = *hub->uiScripts->uiBlackMarketBuilding;
    // The day's offers, the server's count back at 0.
    bool fetched = false;
    hub->RequestNewBlackMarketItem(true, [&] { fetched = true; });
    ASSERT_TRUE(Until([&] { return fetched; }));
    ASSERT_EQ(game.BlackMarketRefreshesCount, 0u);
    entry.CheckForBlackMarketIcon();
    EXPECT_TRUE(entry.indicatorGO->activeSelf());

    entry.ShowBlackMarketWindow();
    ASSERT_TRUE(Until([&] { return BlackMarketRows(market).size() == 4; }));
    EXPECT_EQ(BlackMarketSlots(market),
              (std::vector<std::string>{"firstItem=3008", "secondItem=6402", "thirdItem=6106",
                                        "fourthItem=1651"}));
    EXPECT_EQ(market.refreshCost->text(), ScriptLocalization::Free());

    // One free refresh: four new offers, and the price follows the new count (step 10).
    const std::uint32_t gold = game.GoldAmount;
    market.gameObject().Find("Refresh")->GetComponent<engine::widgets::Button>()->Click();
    ASSERT_TRUE(Until([&] {
        return game.BlackMarketRefreshesCount == 1 && !GameManager::isUIBlocked &&
               market.refreshCost->text() == "10";
    }));
    EXPECT_EQ(LastBody("city.blackMarketHandler.refresh"), R"({"count":0})");
    EXPECT_EQ(game.GoldAmount, gold);
    ASSERT_TRUE(Until([&] {
        return BlackMarketRows(market).size() == 4 &&
               BlackMarketSlots(market)[0] != "firstItem=3008";
    }));

    // The first offer bought from its row: its slot leaves the rebuilt list.
    UIItemBlackMarket& first = *BlackMarketRows(market)[0];
    const std::string bought = first.Item->Id;
    const std::int32_t price = first.Item->GoldCost;
    (first.Item->blackMarketIsExclussive ? first.exclussivePurchaseButton : first.purchaseButton)
        ->Click();
    ASSERT_TRUE(Until([&] {
        return BlackMarketRows(market).size() == 3 && !GameManager::isUIBlocked &&
               game.GoldAmount == gold - static_cast<std::uint32_t>(price);
    }));
    EXPECT_EQ(LastBody("city.blackMarketHandler.purchaseItem"),
              R"({"itemId":)" + bought + R"(,"price":)" + std::to_string(price) +
                  R"(,"position":"firstItem"})");
    for (const auto& slot : BlackMarketSlots(market))
        EXPECT_EQ(slot.rfind("firstItem", 0), std::string::npos);
    EXPECT_TRUE(dialogs.empty());

    // A price the server does not list: refused, the dialog shown, the offers kept.
    const auto offer = BlackMarketRows(market)[0]->Item;
    hub->BuyBlackMarketItem(offer, offer->GoldCost + 1,
                            std::string(BlackMarketPositionName(offer->blackMarketPosition)));
    ASSERT_TRUE(Until([&] { return !dialogs.empty() && !GameManager::isUIBlocked; }));
    EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::ActionNotCompleted() + " / " +
                                                 ScriptLocalization::PleaseTryAgainLater()}));
    EXPECT_EQ(BlackMarketRows(market).size(), 3u);
}

}  // namespace
}  // namespace zolt::test
