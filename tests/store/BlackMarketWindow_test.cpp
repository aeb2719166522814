// The black-market window and its city entry without a server: the refresh price by count (Free,
// the step's multiples, held at the max cost, never wrapping past the 32-bit limit), the free
// refresh that asks no gold and the one the gold does not cover, the offers in slot order with
// their prices, the exclusive offer, the empty market, the lock below castle level 6, and the
// renewal once the day the window started on is over.
#include "city/BuildingFactory.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "items/UIItemBlackMarket.h"
#include "store/UIBlackMarket.h"
#include "store/UIBlackMarketBuilding.h"
#include "store/support/BlackMarketRows.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

class BlackMarketWindowTest : public PushTest {
protected:
    BlackMarketWindowTest()
        : market(*hub->uiScripts->uiBlackMarket), entry(*hub->uiScripts->uiBlackMarketBuilding) {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T10:00:00.000Z"));
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(R"({"1": {"category": "speedUp", "seconds": 60},
            "2": {"category": "speedUp", "seconds": 300},
            "3": {"category": "speedUp", "seconds": 900}})"));
        game.Items->PlayerBlackMarketItems(SharedJson(R"({"1": 1200, "2": 80, "3": 40})"));
        game.Items->StoreItems(SharedJson(R"({"1": 2500, "2": 100})"));
        SetCastle(6);
    }
    ~BlackMarketWindowTest() override {
        Game& game = Game::Instance();
        game.BlackMarketItem.clear();
        game.BlackMarketRefreshesCount = game.BlackMarketRefreshesStep =
            game.BlackMarketRefreshesMaxCost = 0;
        game.Items->ItemDetails(nullptr);
        game.Items->PlayerBlackMarketItems(nullptr);
        game.Items->StoreItems(nullptr);
        GameManager::buildingTiles[0] = nullptr;
    }
    static void SetCastle(int level) {
        auto castle = BuildingFactory::make(1, 0);
        castle->SetLevel(level);
        GameManager::buildingTiles[0] = castle;
    }
    static void Costs(std::uint32_t count, std::uint32_t step, std::uint32_t maxCost) {
        Game& game = Game::Instance();
        game.BlackMarketRefreshesCount = count;
        game.BlackMarketRefreshesStep = step;
        game.BlackMarketRefreshesMaxCost = maxCost;
    }
    void Open() {
        entry.ShowBlackMarketWindow();
        Step(4);
    }
    std::vector<UIItemBlackMarket*> Rows() { return BlackMarketRows(market); }
    engine::widgets::Button& RefreshButton() {
        return *market.gameObject().Find("Refresh")->GetComponent<engine::widgets::Button>();
    }

    UIBlackMarket& market;
    UIBlackMarketBuilding& entry;
    std::vector<std::string> dialogs;
};

TEST_F(BlackMarketWindowTest, TheRefreshPriceByCount) {
    struct Case {
        std::uint32_t count, step, maxCost;
        std::string shown;
    };
    const std::string free = ScriptLocalization::Free();
    const Case cases[] = {
        {0, 50, 200, free},
        {1, 50, 200, "50"},
        {2, 50, 200, "100"},
        {3, 50, 200, "150"},
        {4, 50, 200, "200"},
        {5, 50, 200, "200"},
        {9, 50, 200, "200"},
        // No max cost: the label shows it, 0, from the first refresh on.
        {0, 50, 0, "0"},
        {0, 0, 0, "0"},
        // Count and step from outside: the product saturates instead of wrapping to 0.
        {0x80000000u, 2, 4'000'000'000u, "4000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Costs(c.count, c.step, c.maxCost);
        market.SetRefreshCost();
        EXPECT_EQ(market.refreshCost->text(), c.shown);
    }
    Costs(0x80000000u, 2, 0);
    EXPECT_EQ(UIBlackMarket::RefreshCostNow(), 0xFFFFFFFFu);
}

TEST_F(BlackMarketWindowTest, AFreeRefreshAsksNoGoldAndAPaidOneNeedsIt) {
    Costs(0, 50, 200);
    Game::Instance().GoldAmount = 0;
    entry.CheckForBlackMarketIcon();
    EXPECT_TRUE(entry.indicatorGO->activeSelf());
    EXPECT_FALSE(entry.lockedGO->activeSelf());
    Open();
    EXPECT_EQ(market.refreshCost->text(), ScriptLocalization::Free());
    RefreshButton().Click();
    Step(4);
    // No gold prompt; the request went out (and found no server here).
    EXPECT_FALSE(hub->uiModals->generalModalWithConfirmation->gameObject().activeInHierarchy());
    EXPECT_EQ(log.Count("Refresh Item not working"), 1u);

    Costs(1, 50, 200);
    Game::Instance().GoldAmount = 49;
    market.SetRefreshCost();
    RefreshButton().Click();
    Step(6);
    EXPECT_TRUE(hub->uiModals->generalModalWithConfirmation->gameObject().activeInHierarchy());
    EXPECT_EQ(log.Count("Refresh Item not working"), 1u);
    // A refresh done: the indicator goes once the window hides.
    UIWindow::GoBack();
    Step(3);
    EXPECT_FALSE(entry.indicatorGO->activeSelf());
}

TEST_F(BlackMarketWindowTest, TheEntryIsLockedUpToCastleLevelFive) {
    SetCastle(5);
    entry.CheckForBlackMarketIcon();
    EXPECT_TRUE(entry.lockedGO->activeSelf());
    EXPECT_FALSE(entry.indicatorGO->activeSelf());
    Open();
    EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::BlackMarketTitle() + " / " +
                                                 ScriptLocalization::BlackMarketLocked()}));
    EXPECT_FALSE(market.gameObject().activeInHierarchy());

    GameManager::buildingTiles[0] = nullptr;
    entry.CheckForBlackMarketIcon();
    EXPECT_TRUE(entry.lockedGO->activeSelf());

    SetCastle(6);
    Open();
    EXPECT_TRUE(market.gameObject().activeInHierarchy());
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(BlackMarketWindowTest, OffersInSlotOrderWithTheirPrices) {
    GameManager::SetBlackMarket(
        ParseJson(R"({"thirdItem": "2", "refreshes": 1, "firstItem": "1", "secondItem": "3",
                      "fourthItem": "9"})"),
        "test");
    Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(BlackMarketSlots(market),
              (std::vector<std::string>{"firstItem=1", "secondItem=3", "thirdItem=2"}));
    EXPECT_EQ(rows[0]->itemCost->text(), "1,200");
    EXPECT_EQ(rows[0]->previousItemCost->text(), "2,500");
    EXPECT_TRUE(rows[0]->purchaseButton->gameObject().activeSelf());
    EXPECT_FALSE(rows[0]->exclussiveContainer->activeSelf());
    // Item 3 has no store price: only its own price and button.
    EXPECT_TRUE(rows[1]->exclussiveContainer->activeSelf());
    EXPECT_FALSE(rows[1]->purchaseButton->gameObject().activeSelf());
    EXPECT_EQ(rows[1]->itemCostExclussive->text(), "40");
    EXPECT_FALSE(market.noItemsContainer->activeSelf());
    EXPECT_EQ(market.timerLabel->text(), "14:00:00");

    // Too little gold for the exclusive offer: the prompt, no purchase.
    Game::Instance().GoldAmount = 39;
    rows[1]->exclussivePurchaseButton->Click();
    Step(6);
    EXPECT_TRUE(hub->uiModals->generalModalWithConfirmation->gameObject().activeInHierarchy());
    EXPECT_EQ(log.Count("parameters"), 0u);

    for (const char* empty : {"{}", R"({"refreshes": 3})"}) {
        SCOPED_TRACE(empty);
        GameManager::SetBlackMarket(ParseJson(empty), "test");
        market.OnItemListRefresh();
        Step(3);
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(market.noItemsContainer->activeSelf());
    }
}

TEST_F(BlackMarketWindowTest, AWindowOpenedOnALaterDayAsksForTheNewOffersAtOnce) {
    Open();
    EXPECT_EQ(log.Count("Request new Item not working"), 0u);
    UIWindow::GoBack();
    Step(3);
    // The next day, past the day the window started on (00:00 UTC of the first day).
    clock.Advance(14 * 3600 + 1);
    entry.ShowBlackMarketWindow();
    Step(2);
    EXPECT_EQ(log.Count("Request new Item not working"), 1u);
    // The next day counts from that moment: a full day left.
    Step(35);
    EXPECT_EQ(market.timerLabel->text(), "23:59:59");
    EXPECT_EQ(log.Count("Request new Item not working"), 1u);
}

}  // namespace
}  // namespace zolt::test
