#include "store/Subscription.h"

#include "core/support/ModelFixture.h"
#include "data/Utils.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using engine::Json;
using test::ParseJson;

class SubscriptionTest : public test::ModelTest {
protected:
    SubscriptionTest() { clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z")); }
};

TEST_F(SubscriptionTest, APushedSubscription) {
    const Subscription pushed(ParseJson(R"({"storePackId": 7, "streak": 3, "isCollected": true,
        "expirationDate": "2030-01-02T00:00:00.000Z", "specialTitle": "royal",
        "rewards": {"gold": 200, "increase": 20, "perks": ["secondBuilder"], "items": 5}})"));
    EXPECT_EQ(pushed.PackId, 7);
    EXPECT_EQ(pushed.Streak, 3);
    EXPECT_TRUE(pushed.IsCollected);
    EXPECT_TRUE(pushed.IsActive());
    EXPECT_EQ(pushed.SpecialTitle, "royal");
    EXPECT_EQ(pushed.GoldAmount, 200);
    EXPECT_EQ(pushed.GoldIncrease, 20);
    EXPECT_EQ(pushed.GoldCap, -1);
    EXPECT_EQ(pushed.ItemsJsonArray, nullptr);
    EXPECT_TRUE(pushed.IsAutoRenewableSubscription());

    const Subscription bare(ParseJson(R"({"expirationDate": "2030-01-02"})"));
    EXPECT_EQ(bare.PackId, 0);
    EXPECT_EQ(bare.GoldIncrease, -1);
    EXPECT_FALSE(bare.IsActive());
    EXPECT_FALSE(bare.IsAutoRenewableSubscription());
    EXPECT_EQ(bare.ShowType(), Subscription::AutoRenewableSubscriptionShowType::Subscribed);
}

TEST_F(SubscriptionTest, ActiveUntilItsExpiryOnTheServersClock) {
    const Json expiry = Json::String("2030-01-01T00:00:10.000Z");
    const Subscription subscription(1, nullptr, nullptr, nullptr, 0, -1, -1, &expiry, "", 0, false);
    EXPECT_TRUE(subscription.IsActive());
    clock.Advance(10);
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_NE(subscription.ToString().find("packId: 1, isCollected: False"), std::string::npos);
}

}  // namespace
}  // namespace zolt
