// The store's windows opened as the player opens them, against the real Pomelo test server with
// the pushed packs on sale: the list on each tab, a pack's details from its row's more entry and
// a running subscription's details from its row, and the redeem-code window once a code gave its
// rewards; none leaves a label without text or a button without a caption or a picture.
#include "core/support/GameServerFixture.h"
#include "engine/sdk/InAppStore.h"
#include "engine/widgets/Button.h"
#include "engine/RecordField.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreProduct.h"
#include "store/UIActiveAutoRenewableSubscription.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "store/UICoupon.h"
#include "store/UIIAPDetails.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "store/UIStoreProducts.h"
#include "store/UIStoreTabButton.h"
#include "store/support/PackRows.h"
#include "store/support/StoreFixture.h"
#include "support/BlankWidgets.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

class BlankStoreWindowsPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override { ClearCatalogue(); }
    UIStore& Store() { return *hub->uiScripts->store; }
    template <typename Row>
    Row* FirstRow() {
        engine::GameObject& table = Store().products->grid->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (auto* row = table.GetChild(i)->GetComponent<Row>()) return row;
        return nullptr;
    }
    // The first pack row with a more entry (more offered rows than the row lists).
    UIStoreIAPProduct* RowWithMore() {
        engine::GameObject& table = Store().products->grid->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (auto* row = table.GetChild(i)->GetComponent<UIStoreIAPProduct>();
                row && row->moreButtonScript)
                return row;
        return nullptr;
    }
    // The store shown on a tab, with its rows.
    void OnTab(std::size_t tab) {
        if (!Store().gameObject().activeInHierarchy())
            UIWindow::Show(hub->uiWindows->store.get(), true);
        Store().tabButtons[tab]->SetStoreView();
        ASSERT_TRUE(Step([&] { return !PackRows(Store()).empty(); })) << "tab " << tab;
    }
};

TEST_F(BlankStoreWindowsPomeloServer, EachWindowShowsItsTextsWhereThePlayerOpensIt) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    int n = 0;
    for (const auto& pack : game.GameStorePacks)
        engine::sdk::InAppStore::SetProduct(pack->ExternalId, std::to_string(++n) + ".99 USD");
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.storePacksPush", "{}"), "code"), 200);
    ASSERT_TRUE(Step([&] {
        return !game.InAppPurchaseStoreItems.empty() && GameManager::TaskQueue().Count() == 0;
    }));

    // The note under the list speaks only on the Subscription tab.
    const auto shopNote = [](std::string_view place) { return place == "empty label Store/Note"; };
    struct Opening {
        const char* what;
        std::function<void()> open;
        std::function<engine::GameObject*()> window;
        std::function<bool(std::string_view)> meantToBeEmpty;
    };
    const auto storeWindow = [&] { return &Store().gameObject(); };
    const std::vector<Opening> openings{
        {"the Shop tab", [&] { OnTab(0); }, storeWindow, shopNote},
        {"the Daily tab", [&] { OnTab(1); }, storeWindow, shopNote},
        {"the Subscription tab", [&] { OnTab(2); }, storeWindow, {}},
        {"a pack's details from its more entry",
         [&] {
             OnTab(0);
             UIStoreIAPProduct* row = RowWithMore();
             ASSERT_NE(row, nullptr);
             row->moreButtonScript->Click();
         },
         [&] { return &Store().productDetails->gameObject(); },
         {}},
        {"a running subscription's details from its row",
         [&] {
             OnTab(0);
             auto* row = FirstRow<UIActiveAutoRenewableSubscription>();
             ASSERT_NE(row, nullptr);
             row->showMoreButton->Click();
         },
         [&] { return &Store().autoRenewableSubscriptionDetails->gameObject(); },
         {}},
        {"the redeem-code window with a code's rewards",
         [&] {
             UICoupon::Open();
             UICoupon& coupon = *UICoupon::instance;
             coupon.SetCurrentCouponCode("WELCOME2027");
             coupon.verifyButton->Click();
             ASSERT_TRUE(Step(
                 [&] { return !GameManager::isUIBlocked && coupon.CurrentCouponCode().empty(); }));
         },
         [] { return &UICoupon::instance->gameObject(); },
         {}},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        opening.open();
        ASSERT_FALSE(HasFatalFailure());
        engine::GameObject* window = opening.window();
        ASSERT_TRUE(Step([&] { return window->activeInHierarchy(); }));
        EXPECT_EQ(BlankWidgetsOnceFilled(app->app(), *window, opening.meantToBeEmpty),
                  std::vector<std::string>{});
        // Back to the list, as the details' close button leads.
        if (window == &Store().productDetails->gameObject() ||
            window == &Store().autoRenewableSubscriptionDetails->gameObject()) {
            UIWindow::GoBack();
            ASSERT_TRUE(Step([&] { return !window->activeInHierarchy(); }));
        }
    }
}

}  // namespace
}  // namespace zolt::test
