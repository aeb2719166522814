// The black-market and secret-gift routines without a server: a request that never reached it
// (code 0) is a failure (the purchase's dialog, the redraw's and the fetch's "not working" line,
// no gift toast), the window's list is redrawn and the interface unblocked in every case; and a
// collected gift's toast ("2x " during Halloween, an empty text without a reward item).
#include "core/support/PushFixture.h"
#include "data/SpecialEventType.h"
#include "items/BlackMarketReplies.h"
#include "items/Item.h"
#include "items/ItemsHooks.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

class BlackMarketTest : public PushTest {
protected:
    BlackMarketTest() {
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        ItemsHooks::OnBlackMarketListRefresh = [this] { ++redraws; };
    }
    ~BlackMarketTest() override {
        ItemsHooks::Reset();
        hub->SetSpecialEventType(SpecialEventType::None);
    }
    void Settle() {
        for (int i = 0; i < 4; ++i) Step();
    }
    static Response Reply(int code, std::string_view message) {
        Response response;
        response.Code = code;
        response.Message = engine::Share(ParseJson(message));
        return response;
    }

    std::vector<std::string> dialogs;
    int redraws = 0;
};

TEST_F(BlackMarketTest, ARequestThatNeverReachedTheServerIsAFailure) {
    auto offer = std::make_shared<Item>();
    offer->Id = "6402";
    hub->BuyBlackMarketItem(offer, 503, "secondItem");
    Settle();
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::ActionNotCompleted() + " / " +
                                                 ScriptLocalization::PleaseTryAgainLater()}));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(log.Count("parameters 6402 price 503 position secondItem"), 1u);

    int completed = 0;
    hub->RefreshBlackMarketItem(2, [&] { ++completed; });
    Settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count("Refresh Item not working"), 1u);
    EXPECT_EQ(log.Count("Refresh Item working"), 0u);
    EXPECT_FALSE(GameManager::isUIBlocked);

    hub->CollectSecretGift();
    Settle();
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(BlackMarketTest, ACollectedGiftToastsItsRewardAndARefusalNothing) {
    std::vector<std::string> gifts;
    SocialHooks::SetSecretGift = [&](const engine::Json& gift) { gifts.push_back(gift.Write()); };
    auto reward = std::make_shared<Item>();
    SocialHooks::SecretGiftRewardItem = [&] { return reward; };
    const std::string next = R"({"secretGift": {"itemId": "3003", "timeLeft": 60}})";

    // A refusal: no toast; its next gift still reaches the widget.
    BlackMarketReplies::SecretGiftCollected(*hub, Reply(500, next));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(gifts.size(), 1u);

    BlackMarketReplies::SecretGiftCollected(*hub, Reply(200, next));
    hub->SetSpecialEventType(SpecialEventType::Halloween);
    BlackMarketReplies::SecretGiftCollected(*hub, Reply(200, "{}"));
    reward = nullptr;
    BlackMarketReplies::SecretGiftCollected(*hub, Reply(200, "{}"));
    hub->SetSpecialEventType(SpecialEventType::Christmas);
    BlackMarketReplies::SecretGiftCollected(*hub, Reply(200, "{}"));
    ASSERT_EQ(toasts.size(), 4u);
    EXPECT_EQ(toasts[0].text, "not SET");
    EXPECT_EQ(toasts[1].text, "2x not SET");
    EXPECT_EQ(toasts[2].text, "2x ");
    EXPECT_EQ(toasts[3].text, "");
    EXPECT_EQ(toasts[0].title, ScriptLocalization::CollectSecretGiftConfirmation());
    EXPECT_EQ(toasts[0].icon, "chest_open");
    EXPECT_EQ(gifts.size(), 2u);
}

}  // namespace
}  // namespace zolt::test
