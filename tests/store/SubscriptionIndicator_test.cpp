// The subscription chest indicator in the game scene: it opens the chest of the first
// uncollected subscription and moves on once that one is collected; with no chest it points an
// account younger than two days (on the server's clock, whatever the device's time zone) at the
// store's subscription offers; a hide by the login reset does not lose a waiting chest. The
// shared collect step without a connection (code 0) leaves the chest uncollected.
#include "city/CityHooks.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "store/IAPStoreProduct.h"
#include "store/Subscription.h"
#include "store/SubscriptionChestHooks.h"
#include "store/SubscriptionCollect.h"
#include "store/UIStore.h"
#include "store/UIStoreProducts.h"
#include "store/UISubscriptionIndicator.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

class SubscriptionIndicator : public PushTest {
protected:
    SubscriptionIndicator() : indicator(*hub->uiScripts->uiSubscriptionIndicator) {
        UseMovingClock();  // timers on a clock that moves between two reads
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-10T12:00:00.000Z"));
        SubscriptionChestHooks::ShowAutoRenewableChest = [this] { opened.push_back("renewing"); };
        SubscriptionChestHooks::ShowMonthlyChest = [this] { opened.push_back("monthly"); };
        CityHooks::HandleConnectivity = [this] { ++connectivityChecks; };
    }
    ~SubscriptionIndicator() override {
        CityHooks::HandleConnectivity = nullptr;
        SubscriptionChestHooks::Reset();
        UtilsHooks::SetLocalTimeZone("");
        Game::Instance().InAppPurchaseStoreItems.clear();
    }
    static void Hold(int packId, bool renewing, bool collected) {
        Game::Instance().PlayerSubscriptions[packId] = std::make_shared<Subscription>(
            ParseJson(fmt::format(R"({{"storePackId": {}, "isCollected": {},
                "rewards": {{"gold": 100{}}}}})",
                                  packId, collected, renewing ? R"(, "perks": ["secondBuilder"])" : "")));
    }
    static void Offer(const char* tab) {
        Game::Instance().InAppPurchaseStoreItems.push_back(
            std::make_shared<IAPStoreProduct>(ParseJson(fmt::format(
                R"({{"internalId": "301", "dailyRewards": {{"gold": 10, "days": 30}},
                    "tab": "{}"}})", tab))));
    }
    static void AccountAge(std::chrono::hours age) {
        GiveUser().SetCreatedAt(Utils::ServerNow() - age);
    }
    bool Shown() const { return indicator.gameObject().activeSelf(); }
    void Tap() { indicator.button->Click(); }
    // The check, then its first run.
    void Check() {
        indicator.CheckForActiveSubscriptions();
        Step();
    }

    UISubscriptionIndicator& indicator;
    std::vector<std::string> opened;
    int connectivityChecks = 0;
};

TEST_F(SubscriptionIndicator, OpensEachWaitingChestInTurn) {
    Hold(302, /*renewing=*/false, /*collected=*/false);
    Hold(301, /*renewing=*/true, /*collected=*/false);
    Hold(303, false, true);
    Check();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(indicator.shouldCollectSubscription);
    ASSERT_NE(indicator.CurrentActiveSubscription, nullptr);
    EXPECT_EQ(indicator.CurrentActiveSubscription->PackId, 301);
    EXPECT_TRUE(indicator.normalIcon->gameObject().activeSelf());
    EXPECT_FALSE(indicator.specialIcon->gameObject().activeSelf());
    Tap();
    EXPECT_EQ(opened, std::vector<std::string>{"renewing"});

    // Collected: the next check, a second later, points at the next one, the kind read at the tap.
    Game::Instance().PlayerSubscriptions.at(301)->IsCollected = true;
    RunFor(1.05);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(indicator.CurrentActiveSubscription->PackId, 302);
    Tap();
    EXPECT_EQ(opened, (std::vector<std::string>{"renewing", "monthly"}));

    // None left (an old account): hidden, the check stopped, the link button asked again.
    Game::Instance().PlayerSubscriptions.at(302)->IsCollected = true;
    GiveUser().SetCreatedAt(Utils::ServerNow() - std::chrono::days(30));
    RunFor(1.05);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(indicator.CurrentActiveSubscription, nullptr);
    EXPECT_FALSE(indicator.IsInvoking(UISubscriptionIndicator::kCheck));
    EXPECT_EQ(connectivityChecks, 1);
}

TEST_F(SubscriptionIndicator, HalloweenChestAndAWaitingChestAfterTheLoginReset) {
    hub->SetSpecialEventType(SpecialEventType::Halloween);
    Hold(302, false, false);
    Check();
    EXPECT_FALSE(indicator.normalIcon->gameObject().activeSelf());
    EXPECT_TRUE(indicator.specialIcon->gameObject().activeSelf());
    EXPECT_EQ(indicator.specialIcon->spriteName(), "monthly_chest_halloween");
    hub->SetSpecialEventType(SpecialEventType::None);

    // The reset before a login hides it; the login's check shows the same chest again.
    ASSERT_TRUE(Shown());
    HubHooks::HideResetButtons();
    EXPECT_FALSE(Shown());
    Check();
    EXPECT_TRUE(Shown());
    Tap();
    EXPECT_EQ(opened, std::vector<std::string>{"monthly"});
}

TEST_F(SubscriptionIndicator, NewAccountsArePointedAtTheSubscriptionOffers) {
    struct Case {
        const char* zone;
        int ageHours;
        const char* tab;
        bool shown;
        UIStoreProducts::ViewType view;
    };
    using View = UIStoreProducts::ViewType;
    const Case cases[] = {
        {"UTC", 24, "Subscription", true, View::Subscription},
        {"Etc/GMT-10", 24, "Subscription", true, View::Subscription},
        {"Etc/GMT+10", 24, "Subscription", true, View::Subscription},
        // A subscription pack listed in another tab: the store opens on Shop.
        {"UTC", 47, "Daily", true, View::Shop},
        {"UTC", 72, "Subscription", false, View::None},
        {"Etc/GMT-10", 72, "Subscription", false, View::None},
        {"Etc/GMT+10", 72, "Subscription", false, View::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.ageHours) + "h");
        UtilsHooks::SetLocalTimeZone(c.zone);
        Game::Instance().InAppPurchaseStoreItems.clear();
        Offer(c.tab);
        AccountAge(std::chrono::hours(c.ageHours));
        indicator.gameObject().SetActive(false);
        Check();
        ASSERT_EQ(Shown(), c.shown);
        if (!c.shown) continue;
        UIWindow::ShowClean(nullptr, true);
        Tap();
        Step();
        EXPECT_TRUE(hub->uiWindows->store->gameObject().activeSelf());
        EXPECT_EQ(hub->uiScripts->store->products->SelectedViewType, c.view);
    }
    // No subscription pack available: hidden even for a new account.
    Game::Instance().InAppPurchaseStoreItems.front()->IsAvailable(false);
    AccountAge(std::chrono::hours(1));
    Check();
    EXPECT_FALSE(Shown());
}

TEST_F(SubscriptionIndicator, ACollectThatCannotBeSentLeavesTheChestUncollected) {
    Hold(301, true, false);
    std::vector<bool> outcomes;
    SubscriptionCollect::Start(301, [&](bool collected) {
        outcomes.push_back(collected);
        EXPECT_FALSE(GameManager::isUIBlocked);
    });
    Step(3);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(Game::Instance().PlayerSubscriptions.at(301)->IsCollected);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    for (const int code : {0, 500}) EXPECT_FALSE(SubscriptionCollect::IsCollectedCode(code));
    for (const int code : {200, 201, 404, 1003}) EXPECT_TRUE(SubscriptionCollect::IsCollectedCode(code));
}

}  // namespace
}  // namespace zolt::test
