// The store window, its pack rows and the pack details window without a server: the offered rows
// of a row (five and the more entry), the bonus ribbon by internal id, the countdown that ends an
// offer, the tab buttons and their badges, the tab after closing, the scroll to a pack, the
// promotional packs' rows once a bundle is loaded, the details window's visit message and buy
// button, and a purchase that changes nothing until the server's pushes come.
#include "engine/GameObject.h"
#include "engine/widgets/CenterOnChild.h"
#include "items/ItemsHooks.h"
#include "store/StoreProductDisplay.h"
#include "store/StoreScene.h"
#include "store/UIIAPDetails.h"
#include "store/UIPromoPack.h"
#include "store/UIStoreIAPProduct.h"
#include "store/support/StoreFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::sdk::InAppStore;

// The tests turn small JSON records into a store catalogue, push it through the fixture, let
// frames run and then read back the widgets that the store window built. They share one window:
// the helpers reach its product list, details panel and tabs, and the row helpers read the grid as
// it stands at that moment. A test therefore pushes its packs before it opens the store, and lets
// some time run after a tab change or a rebuild before it looks again. Tests that check a price or
// a buy button also call Sell before the push.
class StoreWindowTest : public StoreTest {
protected:
    UIStoreProducts& List() { return *store.products; }
    UIIAPDetails& Details() { return *store.productDetails; }
    void OpenStore() {
        UIWindow::Show(hub->uiWindows->store.get(), true);
        // This wait also runs down the countdowns of the pushed packs: an offer needs a timeLeft
        // above 1.5 to be still on sale when OpenStore returns.
        RunFor(1.5);
    }
    // Returns the rows in grid order and skips children without a UIStoreIAPProduct. The pointers
    // are not owned and a rebuild may destroy what they point at, so fetch them again after
    // UpdateView or a tab change.
    std::vector<UIStoreIAPProduct*> Rows() {
        std::vector<UIStoreIAPProduct*> rows;
        GameObject& table = List().grid->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (auto* row = table.GetChild(i)->GetComponent<UIStoreIAPProduct>()) rows.push_back(row);
        return rows;
    }
    // Reads storeProduct without a check, so each row in the grid must already have its pack.
    std::vector<std::string> RowIds() {
        std::vector<std::string> ids;
        for (auto* row : Rows()) ids.push_back(row->storeProduct->ProductBackEndId);
        return ids;
    }
    // Counts from 0: 0 is the Shop tab and 2 the Subscription tab.
    UIStoreTabButton& Tab(std::size_t i) { return *store.tabButtons[i]; }
    // Looks at the button's own flag only, so a button under a hidden parent still counts as
    // shown. An empty reference counts as not shown.
    static bool Shown(const engine::Ref<engine::widgets::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
};

TEST_F(StoreWindowTest, ARowShowsFiveOfferedRowsAndTheMoreEntry) {
    struct Case {
        std::size_t offered, rowsShown;
        bool more;
    };
    // Exactly five offers must not bring the more entry. Seven still show five, and the entry
    // makes six children in the grid.
    for (const Case c : {Case{5, 5, false}, Case{7, 5, true}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.offered);
        auto pack = std::make_shared<IAPStoreProduct>();
        pack->PackType = PackTypeEnum::Special;
        // Each name carries a bracket tag that a label would take for markup. The row has to
        // escape the opening bracket, so "item [b]0" is expected as "item [[]b]0".
        for (std::size_t k = 0; k < c.offered; ++k)
            pack->ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
                fmt::format("item [b]{}", k), "3", "icon", "", false, -1));
        GameObject& holder = GameObject::Create("Holder");
        GameObject* object = StoreScene::SpecialPackRow(holder);
        auto& row = *object->GetComponent<UIStoreIAPProduct>();
        // Taken before Set, which makes the row taller. The check below compares the growth, so it
        // does not depend on the height the row starts with.
        const int before = object->GetComponent<engine::widgets::Widget>()->height();
        row.Set(pack, &StoreScene::MoreRow, true);
        GameObject& grid = row.rewardsGrid->gameObject();
        ASSERT_EQ(grid.childCount(), c.rowsShown + (c.more ? 1 : 0));
        // Server text is shown as written.
        EXPECT_EQ(grid.GetChild(0)->Find("Name")->GetComponent<engine::widgets::Label>()->text(),
                  "item [[]b]0");
        EXPECT_EQ(grid.GetChild(0)->Find("Value")->GetComponent<engine::widgets::Label>()->text(),
                  "3 x");
        // Each shown row adds 60 and the more entry 80: five offers add 300, seven add 5 * 60 + 80
        // = 380, two add 120.
        EXPECT_EQ(object->GetComponent<engine::widgets::Widget>()->height() - before,
                  static_cast<int>(c.rowsShown) * 60 + (c.more ? 80 : 0));
        EXPECT_EQ(static_cast<bool>(row.moreButtonScript), c.more);
        if (c.more) {
            // The entry comes after the last offered row, so with seven offers it is child 5.
            GameObject* more = grid.GetChild(c.rowsShown);
            EXPECT_EQ(more->name(), "ZZZZZZZ");
            auto* label = more->GetComponentInChildren<engine::widgets::Label>();
            EXPECT_EQ(label->text(), ScriptLocalization::More());
            EXPECT_EQ(label->fontSize(), 22);
        }
        // Destroyed at once, not at the end of a frame, so the next case starts without this row.
        // The references into it are dead from here on.
        engine::Object::DestroyImmediate(&holder);
    }
}

TEST_F(StoreWindowTest, TheRibbonFollowsTheInternalId) {
    EXPECT_EQ(UIStoreIAPProduct::RibbonText(4), std::nullopt);
    // The text ends in a space because the localized bonus words are joined straight onto it in
    // the row's label.
    EXPECT_EQ(UIStoreIAPProduct::RibbonText(13), "+300% ");
    PushPacks({Record(4, R"("gold": 100)"), Record(13, R"("gold": 200, "position": 1)")});
    OpenStore();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->bonusDisplay->activeSelf());
    EXPECT_TRUE(rows[1]->bonusDisplay->activeSelf());
    EXPECT_EQ(rows[1]->bonusLabel->text(), "+300% " + ScriptLocalization::BonusItemsStore());
}

TEST_F(StoreWindowTest, AnOfferWhoseCountdownEndsLosesItsBuyButtonThenItsRow) {
    Sell({1, 2});
    PushPacks({Record(1, R"("timeLeft": 3)"), Record(2, R"("position": 1)")});
    OpenStore();
    // OpenStore used 1.5 of the 3 seconds, so the timed pack is still on sale here.
    ASSERT_EQ(RowIds(), (std::vector<std::string>{"1", "2"}));
    UIStoreIAPProduct& timed = *Rows()[0];
    EXPECT_TRUE(Shown(timed.buyButton));
    EXPECT_EQ(timed.priceLabel->text(), "1.99 USD");
    // With the 1.5 seconds of OpenStore this makes 4, past the timeLeft of 3. The reference to the
    // row stays good because the end of an offer does not rebuild the list.
    RunFor(2.5);
    EXPECT_FALSE(Shown(timed.buyButton));
    EXPECT_FALSE(timed.timerLabel->enabled());
    EXPECT_FALSE(timed.storeProduct->IsAvailable());
    EXPECT_TRUE(Shown(Rows()[1]->buyButton));
    // Still listed until the next rebuild.
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"1", "2"}));
    // The rebuild is what drops a pack that is no longer available; the wait after it lets the new
    // rows settle before they are read.
    List().UpdateView();
    RunFor(0.5);
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"2"}));
}

TEST_F(StoreWindowTest, TabsShowWhereThereArePacksWithTheirNewsCounts) {
    PushPacks({Record(1, R"("notify": "1")"), Record(2, R"("notify": 1)"),
               Record(3, R"("notify": "true")"),
               Record(4, R"("tab": "Subscription", "dailyRewards": {"gold": 5, "days": 30})")});
    OpenStore();
    EXPECT_TRUE(Tab(0).gameObject().activeSelf());
    EXPECT_FALSE(Tab(1).gameObject().activeSelf());
    EXPECT_TRUE(Tab(2).gameObject().activeSelf());
    EXPECT_TRUE(Tab(0).notificationContainer->activeSelf());
    // Three packs are on the Shop tab but only two count as news: the text "1" and the number 1
    // do, the text "true" does not.
    EXPECT_EQ(Tab(0).notificationLabel->text(), "2");
    // Pack 4 carries no notify field, so its tab is shown without a badge.
    EXPECT_FALSE(Tab(2).notificationContainer->activeSelf());
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"1", "2", "3"}));

    // The Subscription tab: its pack, its note; closed, the store reopens on Shop.
    Tab(2).SetStoreView();
    RunFor(0.5);
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(store.subscriptionDetail->text(), ScriptLocalization::SubscriptionModalInfo());
    UIWindow::GoBack();
    Step(2);
    OpenStore();
    EXPECT_EQ(List().SelectedViewType, UIStoreProducts::ViewType::Shop);
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(store.subscriptionDetail->text(), "");
    // The toggles have to go back along with the view, or the store would show the Shop packs
    // under a lit Subscription button.
    EXPECT_TRUE(Tab(0).toggle->value());
    EXPECT_FALSE(Tab(2).toggle->value());
}

TEST_F(StoreWindowTest, ScrollingToTheFirstRowGoesToTheStartALaterOneIsCentred) {
    std::vector<std::string> records;
    for (int id = 1; id <= 8; ++id) records.push_back(Record(id, fmt::format(R"("position": {})", id)));
    PushPacks(records);
    OpenStore();
    auto* centre = List().grid->gameObject().GetComponent<engine::widgets::CenterOnChild>();
    // The grid has no centring component until a scroll to a pack needs one.
    EXPECT_EQ(centre, nullptr);

    // This only notes the wanted pack; the scroll itself comes with the rebuild that UpdateView
    // starts.
    List().ScrollToPack(6);
    List().UpdateView();
    RunFor(1.5);
    centre = List().grid->gameObject().GetComponent<engine::widgets::CenterOnChild>();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->centeredObject(), List().promosGO.at(6).get());
    // Switched off again once the pack is centred, though it still remembers which row that was.
    EXPECT_FALSE(centre->enabled());

    // Pack 1 is the first row and 99 is in no catalogue; both leave the list at its start.
    for (int first : {1, 99}) {
        SCOPED_TRACE(first);
        List().ScrollToPack(first);
        List().UpdateView();
        RunFor(1.5);
        EXPECT_EQ(List().scrollView->dragAmount().y, 0.0f);
        EXPECT_EQ(centre->centeredObject(), nullptr);  // the centred row went with its rebuild
    }
    // The request is used up even when its pack was not found, as with 99, so a later rebuild does
    // not scroll again.
    EXPECT_FALSE(List().ScroolToPackId);
}

TEST_F(StoreWindowTest, PromotionalPacksGetTheirViewOnceABundleIsLoaded) {
    PushPacks({Record(1), Record(7, R"("downloadPath": "d", "bundleName": "b7", "timeLeft": 60)"),
               Record(8, R"("downloadPath": "d", "bundleName": "b8", "timeLeft": 60)"),
               Record(9, R"("downloadPath": "d", "bundleName": "b9", "timeLeft": 0)")});
    // No bundle loaded yet: no row.
    OpenStore();
    EXPECT_EQ(List().promosGO.size(), 1u);
    Sell({1});
    // Loading the products also brings the bundles. All three promotional packs get one, pack 9
    // too, although its countdown is at 0.
    manager.LoadProducts();
    RunFor(4);
    ASSERT_EQ(manager.assetBundlePacks.size(), 3u);
    // The next rebuild gives each its view, set without a close button; the one whose countdown
    // is over gets none.
    List().UpdateView();
    RunFor(1.5);
    // Pack 1 and the promotional packs 7 and 8. The test runs for about 7 seconds in all, well
    // within their 60.
    ASSERT_EQ(List().promosGO.size(), 3u);
    for (const int id : {7, 8}) {
        GameObject* row = List().promosGO.at(id).get();
        ASSERT_NE(row, nullptr);
        auto* view = row->GetComponentInChildren<UIPromoPack>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->storeProduct, nullptr);
        EXPECT_EQ(view->storeProduct->BackEndId(), id);
        EXPECT_FALSE(view->closeButton->gameObject().activeSelf());
        EXPECT_EQ(row->name(), view->storeProduct->StoreName);
        // The row itself is the artwork row, set with the same pack, its close button hidden.
        auto* artwork = row->GetComponent<UIStoreIAPProductAssetBundle>();
        ASSERT_NE(artwork, nullptr);
        EXPECT_EQ(artwork->storeProduct, view->storeProduct);
        EXPECT_FALSE(artwork->isWinterPromo);
        EXPECT_FALSE(artwork->closeButton->gameObject().activeSelf());
    }
    EXPECT_FALSE(List().promosGO.contains(9));
}

TEST_F(StoreWindowTest, TheDetailsListWhatAPackOffersAndTellTheServer) {
    // No pack selected: nothing listed, no visit.
    UIWindow::Show(Details().gameObject().GetComponent<engine::widgets::Panel>(), false);
    Step(2);
    EXPECT_EQ(Details().grid->gameObject().childCount(), 0u);
    EXPECT_EQ(log.Count("city.trackingHandler.store"), 0u);
    UIWindow::GoBack();
    Step(2);

    Sell({5});
    PushPacks({Record(5, R"("gold": 500, "goldBonus": 50, "timeLeft": 4)")});
    OpenStore();
    ASSERT_EQ(Rows().size(), 1u);
    // Holds a share in the pack, which is used again after the store has been closed.
    auto pack = Rows()[0]->storeProduct;
    // The product has to be set before the window is shown, because the window lists its offers on
    // opening. The name shown is the pack's own, not the title passed here.
    Details().SetProduct(pack, "Title");
    UIWindow::Show(Details().gameObject().GetComponent<engine::widgets::Panel>(), false);
    Step(2);
    // The gold and its bonus give one row each.
    EXPECT_EQ(Details().grid->gameObject().childCount(), 2u);
    EXPECT_EQ(Details().priceLabel->text(), "5.99 USD");
    EXPECT_EQ(Details().packName->text(), pack->PackName);
    EXPECT_GE(log.Count("city.trackingHandler.store"), 1u);
    EXPECT_TRUE(Shown(Details().buyButton));
    UIWindow::GoBack();
    Step(2);
    // Going back forgets the pack, so opening the window again without a choice would list
    // nothing, as at the start of this test.
    EXPECT_EQ(Details().selectedProduct, nullptr);
    EXPECT_EQ(Details().grid->gameObject().childCount(), 0u);
    EXPECT_TRUE(store.showProducts);

    // From an item window, over no store row: the countdown still ends the offer in a second.
    UIWindow::GoBack();
    Step(2);
    ASSERT_TRUE(ItemsHooks::SelectStorePack);
    // With a pack chosen this way, showing the store opens its details instead of the product
    // list.
    ItemsHooks::SelectStorePack(*pack);
    UIWindow::Show(hub->uiWindows->store.get(), true);
    Step(3);
    EXPECT_TRUE(Details().gameObject().activeInHierarchy());
    // The list is hidden, so no store row runs the countdown and the details window has to end the
    // offer by itself.
    EXPECT_FALSE(List().gameObject().activeInHierarchy());
    ASSERT_TRUE(HubHooks::KeepsSessionOverPause);
    EXPECT_TRUE(HubHooks::KeepsSessionOverPause());
    EXPECT_TRUE(Shown(Details().buyButton));
    // Longer than the whole timeLeft of 4, so the offer is over however much of it the steps above
    // used.
    RunFor(4.5);
    EXPECT_FALSE(Shown(Details().buyButton));
}

TEST_F(StoreWindowTest, ABuyChangesNothingUntilTheServerPushes) {
    Sell({1});
    PushPacks({Record(1, R"("gold": 1000)")});
    Game::Instance().GoldAmount = 10;
    OpenStore();
    ASSERT_EQ(Rows().size(), 1u);
    UIStoreIAPProduct& row = *Rows()[0];
    // The three outcomes run one after the other on the same row, so each must leave the pack on
    // sale for the next click.
    for (const auto outcome : {InAppStore::PurchaseOutcome::Purchased,
                               InAppStore::PurchaseOutcome::Cancelled,
                               InAppStore::PurchaseOutcome::Failed}) {
        SCOPED_TRACE(engine::sdk::ToString(outcome));
        InAppStore::SetPurchaseOutcome(outcome);
        row.buyButton->Click();
        Step(2);
        EXPECT_EQ(Game::Instance().GoldAmount, 10u);
        EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"1"}));
        EXPECT_TRUE(row.storeProduct->IsAvailable());
        // The log is not cleared between rounds, but each outcome has its own text, so each is
        // found exactly once.
        EXPECT_EQ(log.Count(std::string("purchase ") + std::string(engine::sdk::ToString(outcome))),
                  1u);
    }
    // The platform store notes each attempt, the cancelled and the failed one too.
    EXPECT_EQ(InAppStore::Purchases(), (std::vector<std::string>{"p1", "p1", "p1"}));
    // The push carries the new total, not the gain: 10 becomes 1010, where adding it would give
    // 1020.
    Push("onRefreshGold", R"({"gold": {"amount": 1010}})");
    EXPECT_EQ(Game::Instance().GoldAmount, 1010u);
}

}  // namespace
}  // namespace zolt::test
