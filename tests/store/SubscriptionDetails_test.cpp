// The store's subscription details panel and the running-subscription rows, without a server:
// the blocks a pack or a running subscription shows at its month, the labels before a purchase,
// the buttons of each show type, the running rows on top of the store list that open the panel,
// a purchase that is the platform store's alone, and the two small modals.
#include "core/Bonuses.h"
#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "session/StartSceneManager.h"
#include "store/IAPStoreProduct.h"
#include "store/Subscription.h"
#include "store/UIActiveAutoRenewableSubscription.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "store/UIAutoRenewableSubscriptionMoreDetailsBlock.h"
#include "store/support/StoreFixture.h"
#include "ui/ScriptLocalization.h"
#include "store/UIAutoRenewableSubscriptionInfoModal.h"
#include "store/UIAutoRenewableSubscriptionUnsubscribeModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::widgets::Label;
using ShowType = Subscription::AutoRenewableSubscriptionShowType;

// Each test puts a pack or a running subscription on the store, opens the window with
// OpenOnDetails, compares Rows with expected strings and goes back with Close. One panel serves a
// whole test, so a test that opens it several times also checks that nothing stays from the
// previous content.
class SubscriptionDetailsTest : public StoreTest {
protected:
    UIAutoRenewableSubscriptionDetails& Panel() { return *store.autoRenewableSubscriptionDetails; }
    // Asks for the whole parent chain, so the panel also counts as hidden once the store window
    // around it is closed.
    bool PanelShown() { return Panel().gameObject().activeInHierarchy(); }
    // The store opened on the prepared details.
    void OpenOnDetails() {
        // Must be cleared before Show, and again for each opening, because the flag is true again
        // after the details were closed.
        store.showProducts = false;
        UIWindow::Show(hub->uiWindows->store.get(), true);
        Step(3);
    }
    // Back from the details, and from the store unless `toStore`.
    void Close(bool toStore = false) {
        // Two steps back by default, the first out of the details and the second out of the store;
        // with `toStore` the count starts at 1 and the store stays open.
        for (int i = toStore ? 1 : 2; i > 0; --i) {
            UIWindow::GoBack();
            Step(2);
        }
    }
    // An unassigned reference counts as not shown, so a false result alone doesn't prove that the
    // button exists.
    static bool Shown(const engine::Ref<engine::widgets::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    static std::string Text(GameObject& row, const char* child) {
        GameObject* part = row.Find(child);
        auto* label = part ? part->GetComponent<Label>() : nullptr;
        return label ? label->text() : "?";
    }
    // The panel's rows: texts with their font size, blocks with their rows ("name | 30x @icon").
    std::vector<std::string> Rows() {
        // Rows come in child order, which lets the tests check positions by index. A row with the
        // block component gives its heading in brackets and then one indented line per grid item;
        // any other row must have a child named "Label" that carries a Label.
        std::vector<std::string> rows;
        GameObject& table = Panel().table->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i) {
            GameObject& row = *table.GetChild(i);
            if (auto* block = row.GetComponent<UIAutoRenewableSubscriptionMoreDetailsBlock>()) {
                rows.push_back("[" + block->name->text() + "]");
                GameObject& grid = block->grid->gameObject();
                for (std::size_t k = 0; k < grid.childCount(); ++k) {
                    auto* item =
                        grid.GetChild(k)->GetComponent<UiAutoRenewableSubscriptionMoreDetailsRowItem>();
                    std::string line = "  " + item->prizeName->text();
                    // The multiplier is written only while its own object is switched on, so perk
                    // and base bonus lines go from the name straight to the icon.
                    if (item->multiplierObject->activeSelf())
                        line += " | " + item->multiplierText->text();
                    rows.push_back(line + " @" + item->icon->spriteName());
                }
            } else {
                auto* label = row.Find("Label")->GetComponent<Label>();
                // The font size is part of the string, so a month heading or info text in the
                // wrong size fails the same comparison as a wrong text. The tip is told apart by
                // its row name and carries no size.
                rows.push_back(row.name() == "Tip" ? "tip: " + label->text()
                                                   : label->text() + " (" +
                                                         std::to_string(label->fontSize()) + ")");
            }
        }
        return rows;
    }
    // `more` is pasted directly behind the last field, so it must be empty or start with a comma.
    // The bonus starts at 5 and grows by 1 per month up to 8, which gives 5, 6, 7, 8, 8 for months
    // 1 to 5.
    static std::shared_ptr<IAPStoreProduct> Pack(int streak, std::string_view more = {}) {
        return std::make_shared<IAPStoreProduct>(ParseJson(Record(
            9, fmt::format(R"("streak": {}, "perks": ["secondBuilder"],
                "bonuses": {{"3": {{"value": 5, "increase": 1, "cap": 8}}}},
                "dailyRewards": {{"gold": 100, "days": 30}}{})",
                           streak, more))));
    }
    // Besides returning the subscription, this registers it with the game under 9, so a later call
    // in the same test replaces the earlier one. Unlike the pack's daily gold, its gold has an
    // increase and a cap, which adds a second growing row to the panel.
    static std::shared_ptr<Subscription> Running(int streak, bool collected) {
        auto subscription = std::make_shared<Subscription>(ParseJson(fmt::format(
            R"({{"storePackId": 9, "streak": {}, "isCollected": {}, "specialTitle": "royal",
                "expirationDate": "2030-02-01T00:00:00.000Z",
                "rewards": {{"gold": 100, "increase": 50, "cap": 300, "perks": ["secondBuilder"],
                            "bonuses": {{"3": {{"value": 5, "increase": 1, "cap": 8}}}}}}}})",
            streak, collected ? "true" : "false")));
        Game::Instance().PlayerSubscriptions[9] = subscription;
        return subscription;
    }
    // The expected heading as Rows writes it, with the 26 being the font size and not part of the
    // text.
    static std::string Month(int month) {
        return StartSceneManager::ToUpper(ScriptLocalization::Replace(
                   ScriptLocalization::autoRenewableSubscriptionMoreTitle(), "{MONTH}",
                   std::to_string(month))) +
               " (26)";
    }
    // Builds the line for bonus type 3, the key used in the JSON of Pack and Running. Name and
    // picture come from the Bonuses tables, so only the percentage is fixed by a test.
    static std::string Bonus(int percent) {
        return fmt::format("  {}% {} @{}", percent, Bonuses::GetBonusLocalizedName(3),
                           Bonuses::GetBonusImageDetails(3)->imageName);
    }
};

// The month is the streak plus one, and the bonus grows with the months already passed: streak 2
// gives month 3 and 5 + 2 = 7%, while streak 5 gives month 6 and 5 + 5 = 10, held at the cap of
// 8%.
TEST_F(SubscriptionDetailsTest, APackListsItsBlocksAtItsMonth) {
    struct Case {
        int streak, month, percent;
    };
    // Never subscribed: the first month; subscribed before: the month of its streak.
    for (const Case c : {Case{0, 1, 5}, Case{2, 3, 7}, Case{5, 6, 8}}) {
        SCOPED_TRACE(c.streak);
        auto pack = Pack(c.streak);
        store.SetProduct(pack, "unused", /*isAutoRenewableSubscription=*/true);
        OpenOnDetails();
        ASSERT_TRUE(PanelShown());
        const std::string perk = "  " + ScriptLocalization::_2ndBuilderName() +
                                 " @second_construction_icon";
        const std::vector<std::string> rows = Rows();
        ASSERT_GE(rows.size(), 6u);
        EXPECT_EQ(rows[0], "tip: " + ScriptLocalization::autoRenewableSubscriptionMoreDetails());
        EXPECT_EQ(rows[1], Month(c.month));
        EXPECT_EQ(rows[2], "[" + ScriptLocalization::autoRenewableSubscriptionBaseBonuses() + "]");
        EXPECT_EQ(rows[3], perk);
        EXPECT_EQ(rows[4], Bonus(c.percent));
        EXPECT_EQ(rows[5], "[" + ScriptLocalization::autoRenewableSubscriptionDailyLoot() + "]");
        // The daily loot shows the pack's offered rows "30x" each, the growing bonus its sentence.
        EXPECT_EQ(rows[6].substr(0, 2), "  ");
        EXPECT_NE(rows[6].find(" | 30x @"), std::string::npos);
        // Counted from the end because the number of loot rows above is left open: the heading,
        // one growing row for the bonus, then the info text.
        EXPECT_EQ(rows[rows.size() - 3],
                  "[" + ScriptLocalization::autoRenewableSubscriptionAdditionalBuffsTitle() + "]");
        EXPECT_EQ(rows.back(), ScriptLocalization::autoRenewableSubscriptionInfoText() + " (22)");
        EXPECT_EQ(Panel().titleLabel->text(), pack->PackName);
        Close();
        EXPECT_FALSE(PanelShown());
        // Leaving the panel drops the product and empties the table, so the next case can't pass
        // on rows left by this one.
        EXPECT_EQ(Panel().selectedProduct, nullptr);
        EXPECT_EQ(Panel().table->gameObject().childCount(), 0u);
        EXPECT_TRUE(store.showProducts);
    }
}

TEST_F(SubscriptionDetailsTest, ARunningSubscriptionShowsItsGrowingRowsAndItsButtons) {
    // Opened on a running subscription in its sixth month, then on a pack never subscribed.
    store.SetSubscription(Running(5, false), ShowType::Subscribed);
    OpenOnDetails();
    const std::vector<std::string> rows = Rows();
    // The tip, the month, the base heading with perk and bonus, the loot heading with a single
    // row, the buffs heading with two growing rows, and the info text: 1 + 1 + 3 + 2 + 3 + 1 = 11.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[1], Month(6));
    EXPECT_EQ(rows[4], Bonus(8));
    // Takes the three rows before the closing info text: the buffs heading, the gold row and the
    // bonus row.
    const std::vector<std::string> growing(rows.end() - 4, rows.end() - 1);
    EXPECT_EQ(growing[0],
              "[" + ScriptLocalization::autoRenewableSubscriptionAdditionalBuffsTitle() + "]");
    // The gold row has no bonus type: its picture is the gold of the game atlas.
    EXPECT_EQ(growing[1], "  +50 Gold every month, up to 300 Gold | 30x @gold_l");
    // A match at position 0 means the line starts with the indent, so it is a grid item and not a
    // heading.
    EXPECT_EQ(growing[2].rfind("  ", 0), 0u);
    EXPECT_NE(growing[2].find(" | 30x @" + std::string(Bonuses::GetBonusImageDetails(3)->imageName)),
              std::string::npos);
    EXPECT_FALSE(Shown(Panel().buyButton));
    EXPECT_TRUE(Shown(Panel().subscribedCollectButton));
    EXPECT_TRUE(Shown(Panel().unsubscribeButton));
    Close();

    // The subscription from above is still registered with the game, yet the pack must show its
    // own streak of 0 and not the sixth month.
    store.SetProduct(Pack(0), "unused", true);
    OpenOnDetails();
    EXPECT_EQ(Rows()[1], Month(1));
    EXPECT_EQ(Rows()[4], Bonus(5));
    EXPECT_TRUE(Shown(Panel().buyButton));
    // Checks the container itself; switching it off hides the collect and unsubscribe buttons
    // together.
    EXPECT_FALSE(Panel().subscribedButtons->gameObject().activeSelf());
    Close();

    // Collected today: the subscribed buttons without the collect button.
    store.SetSubscription(Running(1, true), ShowType::Subscribed);
    OpenOnDetails();
    EXPECT_FALSE(Shown(Panel().buyButton));
    EXPECT_FALSE(Shown(Panel().subscribedCollectButton));
    EXPECT_TRUE(Shown(Panel().unsubscribeButton));
    // A streak below 0 counts as the first month.
    Close();
    store.SetSubscription(Running(-2, false), ShowType::Subscribed);
    OpenOnDetails();
    // Without the lower limit a streak of -2 would give month -1 and 5 - 2 = 3%.
    EXPECT_EQ(Rows()[1], Month(1));
    EXPECT_EQ(Rows()[4], Bonus(5));
}

// The panel is filled directly and the window never opened, since SetProduct and SetSubscription
// write these labels at once.
TEST_F(SubscriptionDetailsTest, ThePurchaseLabelsTellAFirstWeekFree) {
    Sell({9});
    struct Case {
        const char* more;
        std::string label, price;
    };
    const std::string later = StartSceneManager::ToUpper(
        ScriptLocalization::Replace(ScriptLocalization::autoRenewableSubscriptionLaterPrice(),
                                    "{PRICE}", "9.99 USD"));
    // Both packs have a streak of 0, so it is the earlier subscription date alone that ends the
    // free week and turns the later price into the plain one.
    for (const Case& c :
         {Case{"", ScriptLocalization::autoRenewableSubscriptionOneWeekFree(), later},
          Case{R"(, "lastSubscriptionDate": "2029-12-01T00:00:00.000Z")",
               ScriptLocalization::autoRenewableSubscriptionSubscribe(), "9.99 USD"}}) {
        SCOPED_TRACE(c.more);
        auto pack = Pack(0, c.more);
        pack->Price = "9.99 USD";
        Panel().SetProduct(pack, ShowType::MoreDetails);
        EXPECT_EQ(Panel().purchaseButtonLabel->text(), c.label);
        EXPECT_EQ(Panel().priceLabel->text(), c.price);
    }
    // A running subscription shows the platform store's price of its product; none listed: empty.
    manager.LoadProducts();
    Step(3);
    // Running sets no price, so the text expected below can only come from the products loaded
    // just before.
    Panel().SetSubscription(Running(1, false), ShowType::Subscribed);
    EXPECT_EQ(Panel().purchaseButtonLabel->text(),
              ScriptLocalization::autoRenewableSubscriptionSubscribe());
    EXPECT_EQ(Panel().priceLabel->text(), "9.99 USD");
}

TEST_F(SubscriptionDetailsTest, ThePurchaseIsThePlatformStoresAlone) {
    Sell({9});
    // A known balance, so that any gold granted by the click would show in the check below.
    Game::Instance().GoldAmount = 10;
    auto pack = Pack(0);
    store.SetProduct(pack, "unused", true);
    OpenOnDetails();
    ASSERT_TRUE(Shown(Panel().buyButton));
    Panel().buyButton->Click();
    Step(2);
    // Comparing the whole list also proves that one click starts exactly one purchase.
    EXPECT_EQ(engine::sdk::InAppStore::Purchases(), (std::vector<std::string>{"p9"}));
    EXPECT_EQ(Game::Instance().GoldAmount, 10u);
    EXPECT_TRUE(Game::Instance().PlayerSubscriptions.empty());
    // Unavailable: the button goes within a second.
    pack->IsAvailable(false);
    // The panel holds the same pack object, so the change reaches it without another SetProduct;
    // 1.1 seconds leaves a little room beyond the one second allowed.
    RunFor(1.1);
    EXPECT_FALSE(Shown(Panel().buyButton));
}

TEST_F(SubscriptionDetailsTest, RunningSubscriptionsTopTheListAndOpenTheirDetails) {
    Sell({1});
    PushPacks({Record(1, R"("gold": 100)")});
    Running(3, false);
    // A plain monthly chest and an expired subscription get no row.
    Game::Instance().PlayerSubscriptions[4] = std::make_shared<Subscription>(ParseJson(
        R"({"storePackId": 4, "expirationDate": "2030-02-01T00:00:00.000Z"})"));
    // Has a perk like a renewing subscription, so only its past expiration date can keep it off
    // the list.
    Game::Instance().PlayerSubscriptions[5] = std::make_shared<Subscription>(ParseJson(
        R"({"storePackId": 5, "expirationDate": "2029-02-01T00:00:00.000Z",
            "rewards": {"perks": ["secondBuilder"]}})"));
    UIWindow::Show(hub->uiWindows->store.get(), true);
    RunFor(1.5);
    GameObject& table = store.products->grid->gameObject();
    // One row for subscription 9 and one for the pushed pack; 4 and 5 add nothing.
    ASSERT_EQ(table.childCount(), 2u);
    auto* row = table.GetChild(0)->GetComponent<UIActiveAutoRenewableSubscription>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->subscription->PackId, 9);
    EXPECT_EQ(row->name->text(), ScriptLocalization::Translate("royal"));
    row->showMoreButton->Click();
    Step(3);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Panel().selectedSubscription->PackId, 9);
    EXPECT_EQ(Panel().titleLabel->text(), ScriptLocalization::Translate("royal"));
    // A streak of 3 means three months are done and the fourth is shown.
    EXPECT_EQ(Rows()[1], Month(4));
    EXPECT_GE(log.Count("city.trackingHandler.store"), 1u);
    Close(/*toStore=*/true);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(hub->uiWindows->store->gameObject().activeInHierarchy());
}

TEST_F(SubscriptionDetailsTest, TheSmallModalsFadeInTheirOwnOverlay) {
    store.SetSubscription(Running(1, false), ShowType::Subscribed);
    OpenOnDetails();
    Panel().unsubscribeButton->Click();
    Step(2);
    auto& unsubscribe = *hub->uiModals->uIAutoRenewableSubscriptionUnsubscribeModal;
    ASSERT_TRUE(unsubscribe.gameObject().activeInHierarchy());
    EXPECT_EQ(unsubscribe.label->text(),
              ScriptLocalization::autoRenewableSubscriptionUnsubscribeInfoAndroid());
    // Not over the shared dim overlay: over its own, faded in to 0.7.
    EXPECT_FALSE(hub->uiModals->modalOverlay->gameObject().activeSelf());
    RunFor(0.3);
    EXPECT_NEAR(unsubscribe.overlay->alpha(), 0.7f, 1e-3);
    unsubscribe.Close();
    Step(2);
    EXPECT_FALSE(unsubscribe.gameObject().activeInHierarchy());

    auto& info = *hub->uiModals->uIAutoRenewableSubscriptionInfoModal;
    info.Show();
    Step(2);
    EXPECT_TRUE(info.gameObject().activeInHierarchy());
    // Two steps in, the overlay must still be below its final value, which tells a fade from an
    // overlay that appears at full strength.
    EXPECT_LT(info.overlay->alpha(), 0.7f);
    RunFor(0.3);
    EXPECT_NEAR(info.overlay->alpha(), 0.7f, 1e-3);
}

}  // namespace
}  // namespace zolt::test
