// The black market and the secret gift against the real Pomelo test server: the day's offers
// fetched, an offer bought (the offer leaves, the gold and the item are pushed, the window's list
// redrawn) and refused, the offers redrawn at a cost, a scripted reply rebuilt by the one rule
// (an unpriced id skipped), and the secret gift refused before its time and collected after it.
#include "core/support/GameServerFixture.h"
#include "data/SpecialEventType.h"
#include "items/Item.h"
#include "items/ItemsHooks.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

class BlackMarketPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        ItemsHooks::OnBlackMarketListRefresh = [this] { ++redraws; };
    }
    void TearDown() override {
        ItemsHooks::Reset();
        hub->SetSpecialEventType(SpecialEventType::None);
        GameServerTest::TearDown();
    }
    bool Unblocked() {
        return Step([] { return !GameManager::isUIBlocked; });
    }
    std::vector<std::string> Offers() const {
        std::vector<std::string> out;
        for (const auto& offer : game.BlackMarketItem)
            out.push_back(std::string(BlackMarketPositionName(offer->blackMarketPosition)) + "=" +
                          offer->Id);
        return out;
    }
    void Script(std::string_view route, std::string_view reply) {
        const engine::Json scripted =
            Ask("city.testHandler.scriptReply",
                fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    }

    std::vector<std::string> dialogs;
    int redraws = 0;
};

TEST_F(BlackMarketPomeloServer, OffersAreFetchedBoughtAndRedrawn) {
    Connect();
    bool fetched = false;
    hub->RequestNewBlackMarketItem(false, [&] { fetched = true; });
    ASSERT_TRUE(Step([&] { return fetched && !GameManager::isUIBlocked; }));
    EXPECT_EQ(Offers(), (std::vector<std::string>{"secondItem=6402", "firstItem=3008",
                                                  "thirdItem=6106", "fourthItem=1651"}));

    // The first offer at its price: gone from the offers, the gold and the item pushed.
    const std::uint32_t gold = game.GoldAmount;
    const std::int32_t owned = game.Items->GetItemsNoOwned("3008");
    const auto offer = game.BlackMarketItem[1];
    ASSERT_EQ(offer->GoldCost, 251);
    hub->BuyBlackMarketItem(offer, offer->GoldCost, "firstItem");
    ASSERT_TRUE(Step([&] {
        return !GameManager::isUIBlocked && game.GoldAmount == gold - 251 &&
               game.Items->GetItemsNoOwned("3008") == owned + 1;
    }));
    EXPECT_EQ(LastBody("city.blackMarketHandler.purchaseItem"),
              R"({"itemId":3008,"price":251,"position":"firstItem"})");
    EXPECT_EQ(Offers(),
              (std::vector<std::string>{"secondItem=6402", "thirdItem=6106", "fourthItem=1651"}));
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(dialogs.empty());

    // The same offer again, no longer held: refused, the offers kept, the list redrawn anyway.
    hub->BuyBlackMarketItem(offer, offer->GoldCost, "firstItem");
    ASSERT_TRUE(Unblocked());
    EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::ActionNotCompleted() + " / " +
                                                 ScriptLocalization::PleaseTryAgainLater()}));
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_EQ(redraws, 2);

    // A redraw at the held count: four new offers, the count raised; the first is free.
    ASSERT_EQ(game.BlackMarketRefreshesCount, 0u);
    int completed = 0;
    hub->RefreshBlackMarketItem(0, [&] { ++completed; });
    ASSERT_TRUE(Step([&] { return completed == 1 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.blackMarketHandler.refresh"), R"({"count":0})");
    EXPECT_EQ(game.BlackMarketRefreshesCount, 1u);
    EXPECT_EQ(game.BlackMarketItem.size(), 4u);
    const std::uint32_t before = game.GoldAmount;
    hub->RefreshBlackMarketItem(1, [&] { ++completed; });
    ASSERT_TRUE(Step([&] {
        return completed == 2 && !GameManager::isUIBlocked && game.GoldAmount == before - 10;
    }));
    EXPECT_EQ(game.BlackMarketRefreshesCount, 2u);
    // A count the server does not hold: refused, only logged; the completion still runs.
    const auto kept = Offers();
    hub->RefreshBlackMarketItem(7, [&] { ++completed; });
    ASSERT_TRUE(Step([&] { return completed == 3 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(Offers(), kept);
    EXPECT_EQ(log.Count("Refresh Item not working"), 1u);
}

TEST_F(BlackMarketPomeloServer, AReplysOffersAreRebuiltByPositionAndUnpricedIdsSkipped) {
    Connect();
    struct Case {
        const char* reply;
        std::vector<std::string> offers;
    };
    const Case cases[] = {
        {R"({"code": 200, "msg": {"blackMarket": {"refreshes": 2, "firstItem": "6502",
             "thirdItem": "2209"}}})",
         {"firstItem=6502", "thirdItem=2209"}},
        // 3003 has no black-market price.
        {R"({"code": 200, "msg": {"blackMarket": {"refreshes": 2, "firstItem": "6502",
             "thirdItem": "3003"}}})",
         {"firstItem=6502"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        game.BlackMarketRefreshesCount = 0;
        Script("city.blackMarketHandler.refresh", c.reply);
        hub->RefreshBlackMarketItem(0, nullptr);
        ASSERT_TRUE(Unblocked());
        EXPECT_EQ(Offers(), c.offers);
        EXPECT_EQ(game.BlackMarketRefreshesCount, 2u);
    }
    ASSERT_FALSE(game.BlackMarketItem.empty());
    EXPECT_EQ(game.BlackMarketItem[0]->GoldCost, 503);
    EXPECT_FALSE(game.BlackMarketItem[0]->blackMarketIsExclussive);
}

TEST_F(BlackMarketPomeloServer, TheSecretGiftIsCollectedOnceItsTimeIsUp) {
    Connect();
    std::vector<std::string> gifts;
    SocialHooks::SetSecretGift = [&](const engine::Json& gift) { gifts.push_back(gift.Write()); };
    SocialHooks::SecretGiftRewardItem = [this] { return game.Items->GetItem("3003"); };
    const std::string title = game.Items->GetItem("3003")->GetTitle();

    // Too early: refused, no toast, the widget left alone.
    hub->CollectSecretGift();
    ASSERT_TRUE(Unblocked());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(gifts.empty());

    Ask("city.testHandler.secretGiftDue", "{}");
    const std::int32_t owned = game.Items->GetItemsNoOwned("3003");
    hub->SetSpecialEventType(SpecialEventType::Halloween);
    hub->CollectSecretGift();
    ASSERT_TRUE(Step([&] {
        return !GameManager::isUIBlocked && game.Items->GetItemsNoOwned("3003") == owned + 1;
    }));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::CollectSecretGiftConfirmation());
    EXPECT_EQ(toasts[0].text, "2x " + title);
    EXPECT_EQ(toasts[0].icon, "chest_open");
    EXPECT_EQ(gifts, (std::vector<std::string>{R"({"itemId":"3003", "timeLeft":1320})"}));
    EXPECT_EQ(LastBody("city.cityHandler.collectSecretGift"), "{}");
}

}  // namespace
}  // namespace zolt::test
