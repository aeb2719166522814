// The subscription chests against the real Pomelo test server (tests/server): the login's two
// subscriptions point the indicator at the uncollected one; collecting it marks it (the body read
// back), a second collect of it is refused and changes nothing, a pushed subscription becomes the
// next chest, a reply with another code than 500 counts as collected, and a collect cut off by the
// closed connection leaves the chest waiting.
#include "core/support/GameServerFixture.h"
#include "store/Subscription.h"
#include "store/SubscriptionCollect.h"
#include "store/UISubscriptionIndicator.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zolt::test {
namespace {

class SubscriptionPomeloServer : public GameServerTest {
protected:
    UISubscriptionIndicator& Indicator() { return *hub->uiScripts->uiSubscriptionIndicator; }
    Subscription& Held(int packId) { return *game.PlayerSubscriptions.at(packId); }
    // The collect of the pack, waited for; its outcome.
    bool Collect(int packId) {
        std::optional<bool> outcome;
        SubscriptionCollect::Start(packId, [&](bool collected) { outcome = collected; });
        EXPECT_TRUE(Step([&] { return outcome.has_value(); }));
        EXPECT_FALSE(GameManager::isUIBlocked);
        return outcome.value_or(false);
    }
    int CurrentPack() {
        const auto& current = Indicator().CurrentActiveSubscription;
        return current ? current->PackId : 0;
    }
};

TEST_F(SubscriptionPomeloServer, ChestsAreCollectedOnceAndTheIndicatorMovesOn) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Step([&] { return Indicator().gameObject().activeSelf(); }));
    EXPECT_EQ(CurrentPack(), 301);
    EXPECT_FALSE(Held(301).IsCollected);
    EXPECT_TRUE(Held(302).IsCollected);

    EXPECT_TRUE(Collect(301));
    EXPECT_EQ(LastBody("city.cityHandler.collectDailySubscription"), R"({"packId":"301"})");
    EXPECT_TRUE(Held(301).IsCollected);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, "Success!");
    EXPECT_EQ(toasts.back().text, ScriptLocalization::SubscriptionPackCollectedNotification());
    EXPECT_EQ(toasts.back().icon, "monthly_chest");

    // Already collected: refused, the record as it was.
    EXPECT_FALSE(Collect(301));
    EXPECT_TRUE(Held(301).IsCollected);
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ActionNotCompleted());

    // The server renews the monthly card: its chest waits, and the indicator points at it.
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.subscriptionPush",
                                R"({"message": {"storePackId": 302, "isCollected": false,
                                    "expirationDate": "2031-01-01T00:00:00.000Z",
                                    "specialTitle": "MonthlyCard",
                                    "rewards": {"gold": 150}}})"),
                            "code"),
              200);
    ASSERT_TRUE(Step([&] { return !Held(302).IsCollected && CurrentPack() == 302; }));
    EXPECT_TRUE(Indicator().gameObject().activeSelf());

    // A code other than 500 counts as collected.
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.cityHandler.collectDailySubscription", "reply": {"code": 201}})");
    EXPECT_TRUE(Collect(302));
    EXPECT_TRUE(Held(302).IsCollected);
    ASSERT_TRUE(Step([&] { return !Indicator().gameObject().activeSelf(); }));
}

TEST_F(SubscriptionPomeloServer, ACollectCutOffByTheClosedConnectionLeavesTheChestWaiting) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    client->request("connector.testHandler.closeMe", engine::Json::Object(), {});
    EXPECT_FALSE(Collect(301));
    EXPECT_FALSE(Held(301).IsCollected);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(toasts.back().icon, "error_icon");
}

}  // namespace
}  // namespace zolt::test
