// The subscription windows against the real Pomelo test server: the login's renewing
// subscription tops the store list; its details, opened from the list, collect its chest (the
// collect button goes, the record is marked); and the indicator's chest window collects the
// waiting chest and closes itself.
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "store/Subscription.h"
#include "store/UIActiveAutoRenewableSubscription.h"
#include "store/UIAutoRenewableSubscriptionChestDetails.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "store/UIMonthlyChestDetails.h"
#include "store/UIStore.h"
#include "store/UISubscriptionIndicator.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

// The answers come from a running server, so the tests wait with Step on a condition and assert
// that it was met. Reading a result straight after a click would be too early.
class SubscriptionWindowsPomeloServer : public GameServerTest {
protected:
    UIStore& Store() { return *hub->uiScripts->store; }
    UISubscriptionIndicator& Indicator() { return *hub->uiScripts->uiSubscriptionIndicator; }
    // Gives the first running subscription in the store table, or null while the list has none.
    // Callers wait for it once and then look it up again for each use instead of keeping the
    // pointer.
    UIActiveAutoRenewableSubscription* RunningRow() {
        engine::GameObject& table = Store().products->grid->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (auto* row = table.GetChild(i)->GetComponent<UIActiveAutoRenewableSubscription>())
                return row;
        return nullptr;
    }
};

TEST_F(SubscriptionWindowsPomeloServer, ARunningSubscriptionsDetailsCollectItsChest) {
    Connect();
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
    // here if connecting failed.
    ASSERT_FALSE(HasFatalFailure());
    // The login's renewing subscription, its chest waiting.
    ASSERT_TRUE(game.PlayerSubscriptions.contains(301));
    // The chest must still be waiting, or the later wait for IsCollected would be met at once and
    // prove nothing.
    ASSERT_FALSE(game.PlayerSubscriptions.at(301)->IsCollected);

    UIWindow::Show(hub->uiWindows->store.get(), true);
    ASSERT_TRUE(Step([&] { return RunningRow() != nullptr; }));
    EXPECT_EQ(RunningRow()->subscription->PackId, 301);
    RunningRow()->showMoreButton->Click();
    UIAutoRenewableSubscriptionDetails& details = *Store().autoRenewableSubscriptionDetails;
    ASSERT_TRUE(Step([&] { return details.gameObject().activeInHierarchy(); }));
    // Opening the details also reports the pack to the tracking handler, with its id sent as a
    // string.
    ASSERT_TRUE(Step([&] { return LastBody("city.trackingHandler.store") == R"({"externalId":"301"})"; }));
    ASSERT_TRUE(details.subscribedCollectButton->gameObject().activeInHierarchy());

    details.subscribedCollectButton->Click();
    ASSERT_TRUE(Step([&] { return game.PlayerSubscriptions.at(301)->IsCollected; }));
    EXPECT_EQ(LastBody("city.cityHandler.collectDailySubscription"), R"({"packId":"301"})");
    // The button is waited for separately, since it may go some steps after the record is marked.
    ASSERT_TRUE(Step([&] { return !details.subscribedCollectButton->gameObject().activeSelf(); }));
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(toasts.back().title, "Success!");
}

TEST_F(SubscriptionWindowsPomeloServer, TheIndicatorsChestWindowCollectsAndCloses) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Step([&] { return Indicator().gameObject().activeSelf(); }));
    // The test keeps the record itself, because the indicator goes once the chest is collected and
    // the record is still needed below.
    const auto waiting = Indicator().CurrentActiveSubscription;
    ASSERT_TRUE(waiting);
    Indicator().button->Click();
    // The kind of subscription decides which modal opens. Both casts go to the shared base class,
    // which gives the conditional one type and lets the rest of the test treat the two alike.
    UISubscriptionChestWindow* chest =
        waiting->IsAutoRenewableSubscription()
            ? static_cast<UISubscriptionChestWindow*>(
                  hub->uiModals->autoRenewableSubscriptionChestDetails.get())
            : static_cast<UISubscriptionChestWindow*>(hub->uiModals->subscriptionPackModal.get());
    ASSERT_TRUE(Step([&] { return chest->gameObject().activeInHierarchy(); }));
    EXPECT_GT(chest->grid->gameObject().childCount(), 0u);
    chest->collectButton->Click();
    ASSERT_TRUE(Step([&] { return waiting->IsCollected; }));
    // The id is taken from the record, as the test does not fix which chest the indicator offers.
    EXPECT_EQ(LastBody("city.cityHandler.collectDailySubscription"),
              "{\"packId\":\"" + std::to_string(waiting->PackId) + "\"}");
    ASSERT_TRUE(Step([&] { return !chest->gameObject().activeInHierarchy(); }));
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(toasts.back().title, "Success!");
    // No other chest waits: the indicator goes.
    ASSERT_TRUE(Step([&] { return !Indicator().gameObject().activeSelf(); }));
}

}  // namespace
}  // namespace zolt::test
