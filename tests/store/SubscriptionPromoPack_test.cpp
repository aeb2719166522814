// The promotional view of an auto-renewable subscription pack without a server: how many perks,
// bonuses and daily rewards each side lists full screen and as a store row, the texts of the
// pack's mode (the player's name escaped), the countdown that ends the offer, the presenter that
// shows it with its close button, its store row, and the more and buy buttons.
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/widgets/Label.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreProduct.h"
#include "store/PromoPackTimer.h"
#include "store/SubscriptionScene.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "store/UIAutoRenewableSubscriptionPromoPack.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPackItemListing.h"
#include "store/support/StoreFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::widgets::Label;
using View = UIAutoRenewableSubscriptionPromoPack;

// Each test builds a pack in memory, hands it to a view or to the promo display, and reads the
// result back from the widgets. The id 9, the bundle "sub9" and the product "p9" set up here have
// to match the record that Pack writes.
class SubscriptionPromoPackTest : public StoreTest {
protected:
    // Product 9 is put on sale, listed among the game's packs as a subscription with the android
    // id "p9", and its bundle is entered as loaded. "p9" is what the buy button is later expected
    // to ask the store for.
    SubscriptionPromoPackTest() : display(*hub->uiScripts->uiPromoDisplay) {
        Sell({9});
        Game::Instance().GameStorePacks = GameStorePack::Read(
            ParseJson(R"([{"android": "p9", "internalId": 9, "isSubscription": true}])"));
        loaded.insert("sub9");
    }
    // A subscription promotion with `perks` perks ("perk0" ...), `bonuses` permanent bonuses of
    // types 1, 2 ... (value 5, increase 1, cap 8), `items` daily item rows, and more keys.
    static std::shared_ptr<IAPStoreProductAssetBundle> Pack(int perks, int bonuses, int items,
                                                            std::string_view more = {}) {
        // The separator goes before each entry but the first, so a count of 0 leaves an empty
        // string and the JSON around it stays valid.
        std::string perkList, bonusList, itemList;
        for (int i = 0; i < perks; ++i) perkList += fmt::format("{}\"perk{}\"", i ? ", " : "", i);
        for (int i = 0; i < bonuses; ++i)
            bonusList += fmt::format(R"({}"{}": {{"value": 5, "increase": 1, "cap": 8}})",
                                     i ? ", " : "", i + 1);
        // Doubled braces come out single, so the bonus list ends up in one pair of braces. The
        // last two placeholders are a comma and `more`; with no `more` both are empty and no stray
        // comma is left.
        auto pack = std::make_shared<IAPStoreProductAssetBundle>(ParseJson(Record(
            9, fmt::format(R"("downloadPath": "d", "bundleName": "sub9", "perks": [{}],
                "bonuses": {{{}}}, "dailyRewards": {{"gold": 100, "days": 30}}{}{})",
                           perkList, bonusList, more.empty() ? "" : ", ", more))));
        // Rows the pack already holds are dropped, so the daily side lists exactly `items` rows.
        // Row i is named "Item i" with the amount i + 1, which lets a test tell from the last row
        // how many were listed.
        pack->ProductOffering.clear();
        for (int i = 0; i < items; ++i)
            pack->ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
                "Item " + std::to_string(i), std::to_string(i + 1), "icon", "", false, -1));
        // The price is set by hand, and the mode texts are expected to carry exactly this string.
        pack->Price = "9.99 USD";
        return pack;
    }
    // The display's own full-screen view, the same object on each call, unlike the new one that
    // Shown makes.
    View& FullScreen() {
        return *display.autoRenewableSubscriptionPromoPack->GetComponent<View>();
    }
    // A view of its own (a store row's, or one listing as much as the full screen), set.
    View& Shown(std::shared_ptr<IAPStoreProductAssetBundle> pack, bool fullScreen) {
        // A new holder for each call keeps the rows of one case out of the next. The pack is moved
        // into the view, so a test that asks about it later goes through view.storeProduct. The
        // texts are read only after three steps.
        View& view = SubscriptionScene::PromoPackView(MakeObject("Holder"), fullScreen);
        view.Set("sub9", std::move(pack), false);
        Step(3);
        return view;
    }
    // The listings' "name|multiplier", "|last" on the one without its separator.
    static std::vector<std::string> Listings(const engine::Ref<engine::widgets::Grid>& grid) {
        std::vector<std::string> out;
        GameObject& rows = grid->gameObject();
        for (std::size_t i = 0; i < rows.childCount(); ++i) {
            // The component is used without a null check, so this helper may be given only grids
            // whose children are all item listings.
            auto* listing = rows.GetChild(i)->GetComponent<UIPromoPackItemListing>();
            out.push_back(listing->itemName->text() + "|" + listing->itemMultiplier->text() +
                          (listing->separator->activeSelf() ? "" : "|last"));
        }
        return out;
    }
    // Cuts each entry at its first '|', which Listings puts right after the name, so rows can be
    // compared without their multipliers.
    static std::vector<std::string> Names(const std::vector<std::string>& listings) {
        std::vector<std::string> names;
        for (const auto& l : listings) names.push_back(l.substr(0, l.find('|')));
        return names;
    }
    // A reference that is not set counts as inactive instead of crashing the test. Only the
    // object's own flag is read, so a hidden parent does not matter here.
    static bool Active(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }
    template <typename W>
    static bool Active(const engine::Ref<W>& w) {
        return w && w->gameObject().activeSelf();
    }

    UIPromoDisplay& display;
};

TEST_F(SubscriptionPromoPackTest, EachSideListsUpToEightFullScreenAndThreeInARow) {
    // `left` holds the expected names in order, perks before bonuses; `right` is only a count,
    // since the daily rows are numbered.
    struct Case {
        int perks, bonuses, items;
        bool fullScreen;
        std::vector<std::string> left;
        std::size_t right;
    };
    const std::string b1 = Bonuses::GetBonusLocalizedName(1);
    const auto perks = [](int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back("perk" + std::to_string(i));
        return names;
    };
    // Eight rows less two perks leave six for bonuses, so types 1 to 6 are expected out of the ten
    // in the pack. In a store row with the same pack, three less two leaves only type 1.
    std::vector<std::string> twoAndSix = perks(2);
    for (int i = 1; i <= 6; ++i) twoAndSix.push_back(Bonuses::GetBonusLocalizedName(i));
    const Case cases[] = {
        // As many perks as rows or more: every perk, and no bonus.
        {9, 3, 12, true, perks(9), 8},
        {2, 10, 12, true, twoAndSix, 8},
        {2, 10, 12, false, {"perk0", "perk1", b1}, 3},
        {0, 1, 2, false, {b1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} perks, {} bonuses, {}", c.perks, c.bonuses, c.fullScreen));
        View& view = Shown(Pack(c.perks, c.bonuses, c.items), c.fullScreen);
        EXPECT_EQ(view.maxRows, c.fullScreen ? 8 : 3);
        const std::vector<std::string> left = Listings(view.buffsGrid);
        EXPECT_EQ(Names(left), c.left);
        // The last row carries no separator. Reading back() is valid because no case expects an
        // empty left side.
        EXPECT_NE(left.back().find("|last"), std::string::npos);
        const std::vector<std::string> right = Listings(view.dailyBonusesGrid);
        // This has to be fatal, because the lines below index into the list.
        ASSERT_EQ(right.size(), c.right);
        EXPECT_EQ(right[0], "Item 0|1 x");
        // Both numbers come from the count: with 8 rows the last is "Item 7|8 x|last". The first
        // row can be compared without "|last" because each case expects at least two rows.
        EXPECT_EQ(right.back(), fmt::format("Item {0}|{1} x|last", c.right - 1, c.right));
    }
}

TEST_F(SubscriptionPromoPackTest, TheModeTextsFollowTheStreak) {
    // The name carries markup on purpose. The header has to show it as "[[]b]Me", with the opening
    // bracket escaped, so that the label prints the tag and does not apply it.
    Game::Instance().User = std::make_shared<User>(
        ParseJson(R"({"id": 1, "name": "[b]Me", "allianceId": 0, "k": 0})"));
    // Now is 2030-01-01T10:00:00.
    struct Case {
        const char* more;
        std::string header, details, purchase, bonus;
    };
    const std::string later = ScriptLocalization::Replace(
        ScriptLocalization::autoRenewableSubscriptionLaterPrice(), "{PRICE}", "9.99 USD");
    // The bonus column follows the streak: value 5 plus 2 months of increase 1 is 7, still under
    // the cap of 8. The second case has 259200 seconds, three days, and has used one. The third
    // has 86400 seconds, one day, and lies twelve days back, so its streak of 2 no longer counts
    // and the bonus is 5 again.
    const Case cases[] = {
        {"", ScriptLocalization::autoRenewableSubscription1stMonthBenefits(), later,
         ScriptLocalization::autoRenewableSubscriptionSubscribe(), "5 %"},
        // Subscribed a day ago with three days to renew: the streak goes on.
        {R"("streak": 2, "streakExtension": 259200, "lastSubscriptionDate": "2029-12-31T10:00:00.000Z")",
         ScriptLocalization::Replace(ScriptLocalization::autoRenewableSubscriptionCustomBenefits(),
                                     "{PLAYER_NAME}", "[[]b]Me"),
         ScriptLocalization::Replace(
             ScriptLocalization::autoRenewableSubscriptionBenefitsInformation(),
             "{MONTHS_SUBSCRIBED}", "2"),
         ScriptLocalization::autoRenewableSubscriptionReSubscribe(), "7 %"},
        // The time to renew has passed: the first month again, without price details.
        {R"("streak": 2, "streakExtension": 86400, "lastSubscriptionDate": "2029-12-20T10:00:00.000Z")",
         ScriptLocalization::autoRenewableSubscription1stMonthBenefits(), "",
         ScriptLocalization::autoRenewableSubscriptionSubscribe(), "5 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more);
        View& view = Shown(Pack(0, 1, 1, c.more), true);
        EXPECT_EQ(view.contentHeaderText->text(), c.header);
        // Empty details in a case mean that the label is hidden, so its text is compared only when
        // some are expected.
        EXPECT_EQ(Active(view.priceDetailsText), !c.details.empty());
        if (!c.details.empty()) EXPECT_EQ(view.priceDetailsText->text(), c.details);
        EXPECT_EQ(view.purchaseLabelText->text(), c.purchase);
        EXPECT_EQ(view.priceText->text(), "9.99 USD");
        ASSERT_EQ(Listings(view.buffsGrid).size(), 1u);
        // The pack has a single bonus, so its row is also the last one and has no separator.
        EXPECT_EQ(Listings(view.buffsGrid)[0],
                  Bonuses::GetBonusLocalizedName(1) + "|" + c.bonus + "|last");
    }
}

TEST_F(SubscriptionPromoPackTest, ThePresenterShowsItWithItsCloseButtonUntilItsCountdownEnds) {
    // The offer ends three seconds after the fixture's now. The test keeps its own pointer to the
    // pack, to ask about it after the view has gone.
    auto pack = Pack(1, 1, 1, R"("timeLeft": 3, "endAt": "2030-01-01T10:00:03.000Z")");
    display.ShowPromoPack("sub9", pack);
    Step(3);
    RunFor(0.1);
    ASSERT_TRUE(display.IsPromoVisible);
    View& view = FullScreen();
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_TRUE(view.isWindowDisplay);
    EXPECT_TRUE(Active(view.closeButton));
    EXPECT_TRUE(Active(view.timerDisplay));
    EXPECT_TRUE(Active(view.buyPackButton));
    EXPECT_EQ(view.timerText->text(), "00:03");
    view.buyPackButton->Click();
    // The click only starts a purchase with the store: the product is asked for, while the
    // player's subscriptions stay empty.
    EXPECT_EQ(engine::sdk::InAppStore::Purchases(), (std::vector<std::string>{"p9"}));
    EXPECT_TRUE(Game::Instance().PlayerSubscriptions.empty());
    // This runs past the three seconds. The display reports no promotion and the buy button goes
    // first; the view's object is checked only after another half second.
    RunFor(3.5);
    EXPECT_FALSE(display.IsPromoVisible);
    EXPECT_FALSE(pack->IsAvailable());
    EXPECT_FALSE(Active(view.buyPackButton));
    RunFor(0.5);
    EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(SubscriptionPromoPackTest, AFakeTimerCountsThroughItsStoredPeriod) {
    // The stored time has to be in the preferences before the view is set. It lies 30 minutes back
    // in a period of 60, so the label shows the remaining "30:00" and not the 30 seconds of the
    // record itself.
    engine::Preferences::SetString(PromoPackTimer::Key("sub9"),
                                   Utils::FormatDateValue(Utils::ServerNow() -
                                                          std::chrono::minutes(30)));
    View& view = Shown(Pack(0, 0, 1, R"("timeLeft": 30, "endAt": "2030-01-01T10:00:30.000Z",
                                       "fakeTimer": {"default": 60})"),
                       false);
    RunFor(0.1);
    EXPECT_EQ(view.timerText->text(), "30:00");
    // Forty seconds go past the record's own end, yet the pack stays available, because the stored
    // period still has more than 29 minutes to run.
    RunFor(40);
    EXPECT_TRUE(view.storeProduct->IsAvailable());
}

TEST_F(SubscriptionPromoPackTest, MoreOpensTheSubscriptionDetailsFromTheFullScreenAndFromARow) {
    auto pack = Pack(1, 1, 1);
    // The daily rewards modal is opened first so that the test can see it closed by the way to the
    // details.
    hub->uiWindows->dailyRewardsModal->gameObject().SetActive(true);
    display.ShowPromoPack("sub9", pack);
    Step(3);
    FullScreen().showMoreButton->Click();
    Step(3);
    EXPECT_FALSE(display.IsPromoVisible);
    EXPECT_FALSE(hub->uiWindows->dailyRewardsModal->gameObject().activeSelf());
    UIAutoRenewableSubscriptionDetails& panel = *store.autoRenewableSubscriptionDetails;
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    // Compares pointers: the details work on the very pack that was shown, not on a copy.
    EXPECT_EQ(panel.selectedProduct, pack);
    EXPECT_TRUE(panel.buyButton->gameObject().activeSelf());
    // Both steps back are given frames of their own, so that the store is opened afresh for the
    // second half.
    UIWindow::GoBack();
    Step(2);
    UIWindow::GoBack();
    Step(2);

    // The store list gives the pack a row of this view once a promotional bundle is loaded.
    PushPacks({Record(9, R"("downloadPath": "d", "bundleName": "sub9", "perks": ["secondBuilder"],
                          "dailyRewards": {"gold": 100, "days": 30})")});
    // The pushed record has to be loaded before the store is shown. The waits give the loading and
    // the window time before the table is read.
    manager.LoadProducts();
    RunFor(4);
    UIWindow::Show(hub->uiWindows->store.get(), true);
    RunFor(1.5);
    GameObject& table = store.products->grid->gameObject();
    ASSERT_EQ(table.childCount(), 1u);
    // The view is looked for below the table's child as well, so it need not sit on the child
    // itself.
    View* row = table.GetChild(0)->GetComponentInChildren<View>();
    ASSERT_NE(row, nullptr);
    // The same view class as a row is no window of its own and so shows no close button.
    EXPECT_FALSE(row->isWindowDisplay);
    EXPECT_FALSE(Active(row->closeButton));
    row->showMoreButton->Click();
    Step(3);
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    // The row's product comes from the pushed record, not from the `pack` used above, so the row
    // is asked for it.
    EXPECT_EQ(panel.selectedProduct, row->storeProduct);
    // From a row, the store stays open together with the details.
    EXPECT_TRUE(hub->uiWindows->store->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace zolt::test
