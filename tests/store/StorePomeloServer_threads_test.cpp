// The store's visits and the black market against the real Pomelo test server: each visit's
// body as the server got it (a plain visit an empty object, the pack ids as their digits); the
// black market opened from the city, refreshed once (the price follows the server's new count),
// an offer bought (the list rebuilt from the reply), and a price the server does not list refused
// with its dialog; the pushed store packs in the store's three tabs with the platform store's
// prices, a pack's details opened from its row and reported, and a burst of store-pack pushes
// into a full task queue that ends on the last catalogue, in the model and in the open store.
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/sdk/InAppStore.h"
#include "engine/widgets/Button.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreProduct.h"
#include "store/UIBlackMarketBuilding.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"
#include "store/support/PackRows.h"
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
    void ClearFeature() override {
        engine::sdk::InAppStore::Reset();
        game.GameProducts.clear();
        game.InAppPurchaseStoreItems.clear();
        game.InAppPurchaseStoreItemsTierTypes.clear();
    }
    // The platform store sells every product of the configuration at "<n>.99 USD", n counting.
    void SellTheConfiguredProducts() {
        int n = 0;
        for (const auto& pack : game.GameStorePacks)
            engine::sdk::InAppStore::SetProduct(pack->ExternalId, std::to_string(++n) + ".99 USD");
    }
    UIStore& Store() { return *hub->uiScripts->store; }
    std::vector<std::string> Rows() { return PackRows(Store()); }
    UIStoreIAPProduct* Row(std::string_view id) {
        engine::GameObject& table = Store().products->grid->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (auto* row = table.GetChild(i)->GetComponent<UIStoreIAPProduct>();
                row && row->storeProduct->ProductBackEndId == id)
                return row;
        return nullptr;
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

TEST_F(StorePomeloServer, ThePushedPacksFillTheThreeTabsWithTheStorePrices) {
    Connect();
    SellTheConfiguredProducts();
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.storePacksPush", "{}"), "code"), 200);
    ASSERT_TRUE(Until([&] {
        return game.InAppPurchaseStoreItems.size() == 13 && GameManager::TaskQueue().Count() == 0;
    }));
    UIWindow::Show(hub->uiWindows->store.get(), true);
    // The promotional packs (201, 204, 205) wait for their artwork: no row.
    const std::vector<std::string> shop{"101=1.99 USD", "102=2.99 USD", "103=3.99 USD",
                                        "104=4.99 USD", "105=5.99 USD", "202=7.99 USD",
                                        "206=11.99 USD"};
    ASSERT_TRUE(Until([&] { return Rows() == shop; })) << fmt::format("{}", fmt::join(Rows(), " "));
    for (const auto& [tab, rows] :
         {std::pair{2, std::vector<std::string>{"203=8.99 USD"}},
          std::pair{3, std::vector<std::string>{"301=12.99 USD", "302=13.99 USD"}}}) {
        SCOPED_TRACE(tab);
        Store().tabButtons[static_cast<std::size_t>(tab - 1)]->SetStoreView();
        ASSERT_TRUE(Until([&, &rows = rows] { return Rows() == rows; }))
            << fmt::format("{}", fmt::join(Rows(), " "));
    }

    // Six offered rows: the row's more entry opens the details, which tell the server.
    Store().tabButtons[0]->SetStoreView();
    ASSERT_TRUE(Until([&] { return Rows() == shop; }));
    UIStoreIAPProduct* builder = Row("202");
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(builder->moreButtonScript);
    builder->moreButtonScript->Click();
    ASSERT_TRUE(Until([&] {
        return LastBody("city.trackingHandler.store") == R"({"externalId":"202"})";
    }));
    UIIAPDetails& details = *Store().productDetails;
    EXPECT_TRUE(details.gameObject().activeInHierarchy());
    EXPECT_EQ(details.grid->gameObject().childCount(), builder->storeProduct->ProductOffering.size());
    EXPECT_EQ(details.priceLabel->text(), "7.99 USD");
}

TEST_F(StorePomeloServer, ABurstOfStorePacksIntoAFullQueueEndsOnTheLastCatalogue) {
    Connect();
    SellTheConfiguredProducts();
    UIWindow::Show(hub->uiWindows->store.get(), true);
    while (GameManager::TaskQueue().Count() < GameManager::TaskQueue().limit())
        GameManager::TaskQueue().Schedule([] {});
    // Five packs a push: thirty such bursts at once stay within what the shared server sends.
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.storePacksPush", R"({"count": 150, "packs": 5})"),
                            "code"),
              200);
    // The last push names its first pack 1200 + 149 gold.
    const std::string last = Utils::FormatNumber(1349) + " " + ScriptLocalization::Gold();
    // The queue drains one task a frame: a loaded machine needs more than the usual wait.
    ASSERT_TRUE(StepUntil(app->app(), [&] {
        const auto& packs = game.InAppPurchaseStoreItems;
        const UIStoreIAPProduct* first = Row("101");
        return !packs.empty() && packs[0]->PackName == last && first &&
               first->titleLabel->text() == last && first->storeProduct == packs[0] &&
               GameManager::TaskQueue().Count() == 0 && Rows().size() == 5;
    }, 120)) << (game.InAppPurchaseStoreItems.empty() ? "no packs"
                                                 : game.InAppPurchaseStoreItems[0]->PackName)
        << " queue " << GameManager::TaskQueue().Count() << " rows " << Rows().size();
    // Nothing older comes after it.
    int frames = 0;
    ASSERT_TRUE(Until([&] { return ++frames > 20; }));
    EXPECT_EQ(game.InAppPurchaseStoreItems[0]->PackName, last);
    EXPECT_EQ(game.InAppPurchaseStoreItems.size(), 5u);
}

}  // namespace
}  // namespace zolt::test
