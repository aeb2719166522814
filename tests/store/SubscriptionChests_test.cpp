// The two subscription chest windows without a server, opened through the indicator's slots for
// its current subscription: the rows of an auto-renewable chest at its month (bonuses and gold
// growing with the streak up to their caps, a streak below 0 and a missing or negative cap
// counting as none), the monthly chest's gold, days left and expiry, the information button that
// opens the store's subscription details, and the collect that closes the window.
#include "core/Bonuses.h"
#include "core/Perks.h"
#include "data/SpecialEventHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "store/Subscription.h"
#include "store/SubscriptionChestHooks.h"
#include "store/UIAutoRenewableSubscriptionChestDetails.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "store/UIMonthlyChestDetails.h"
#include "store/UISubscriptionIndicator.h"
#include "store/support/StoreFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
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

// The tests put a subscription where the indicator looks for it, open a chest window through its
// hook and read the window's rows back as lines of text. The order matters: the subscription and
// the season are set first, because the window takes them up when it opens, and frames must pass
// before the rows are read. Tests that loop over cases close the modal between them, so each case
// fills a newly opened window. Item details and the running season are shared game state, set for
// a test and put back in the destructor.
class SubscriptionChestsTest : public StoreTest {
protected:
    SubscriptionChestsTest() {
        // Only item "7" is known here, so a reward with another id, such as "99" in the streak
        // test, gets no row.
        Game::Instance().Items->ItemDetails(SharedJson(R"({"7": {"category": "speedUp",
            "seconds": 60}})"));
    }
    // The game and the season hooks outlive the test object; left as they are, they would carry
    // over into the next test.
    ~SubscriptionChestsTest() override {
        Game::Instance().Items->ItemDetails(nullptr);
        SpecialEventHooks::SetRunning(SpecialEventType::None);
    }
    UIAutoRenewableSubscriptionChestDetails& Renewing() {
        return *hub->uiModals->autoRenewableSubscriptionChestDetails;
    }
    UIMonthlyChestDetails& Monthly() { return *hub->uiModals->subscriptionPackModal; }
    // The subscription the indicator points at, from a push message's fields.
    std::shared_ptr<Subscription> Waiting(std::string_view fields) {
        // The fields are pasted in behind the two defaults, so they must not be empty or a comma
        // is left hanging. A repeated key has to win over the default: the monthly test passes its
        // own specialTitle and expects that title.
        auto subscription = std::make_shared<Subscription>(ParseJson(
            fmt::format(R"({{"storePackId": 9, "specialTitle": "royal", {}}})", fields)));
        // The same object goes into the player's subscriptions and the indicator, under the pack
        // id 9 that the JSON names, so both agree on which subscription is meant.
        Game::Instance().PlayerSubscriptions[9] = subscription;
        hub->uiScripts->uiSubscriptionIndicator->CurrentActiveSubscription = subscription;
        return subscription;
    }
    void Open(const std::function<void()>& slot) {
        // An empty slot fails here instead of throwing when called. The assert leaves only this
        // helper, so the test itself goes on to its own checks.
        ASSERT_TRUE(slot);
        slot();
        Step(4);
    }
    // Each row as "amount|label|icon" (a subtitle "label|").
    static std::vector<std::string> Rows(UISubscriptionChestWindow& chest) {
        std::vector<std::string> rows;
        GameObject& grid = chest.grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            GameObject& row = *grid.GetChild(i);
            std::string line;
            // A missing child adds nothing, not even a bar, while an empty label still adds its
            // bar. A perk row thus reads "|name|icon", and a subtitle just "text|".
            for (const char* part : {"Amount", "Label"})
                if (GameObject* child = row.Find(part))
                    line += child->GetComponent<Label>()->text() + "|";
            if (GameObject* icon = row.Find("Icon"))
                line += icon->GetComponent<engine::widgets::Sprite>()->spriteName();
            rows.push_back(line);
        }
        return rows;
    }
    static bool Shown(const engine::Ref<Label>& label) {
        // Takes the parents into account, so a label inside a hidden container counts as not
        // shown.
        return label->gameObject().activeInHierarchy();
    }
};

TEST_F(SubscriptionChestsTest, AnAutoRenewableChestGrowsWithItsStreakUpToItsCaps) {
    struct Case {
        int streak;
        std::string bonus;  // "value", "increase", "cap" of bonus 3
        std::string gold;   // "gold", "increase", "cap"
        std::string percent, gold_shown;
    };
    // An amount is its base plus the increase times the streak, held at the cap. In the first case
    // the bonus is 5 + 3 * 1 = 8, cut to 7, and the gold 100 + 3 * 50 = 250, just at its cap. The
    // last case keeps its fraction, 2.5 + 4 * 0.5 = 4.5, and its negative gold increase takes
    // nothing off the 100.
    const Case cases[] = {
        {3, R"("value": 5, "increase": 1, "cap": 7)", R"("gold": 100, "increase": 50, "cap": 250)",
         "7 %", "250"},
        {3, R"("value": 5, "increase": 1, "cap": 10)", R"("gold": 100, "increase": 50, "cap": 300)",
         "8 %", "250"},
        {2, R"("value": 5, "increase": 1, "cap": 10)", R"("gold": 100, "increase": 50, "cap": 250)",
         "7 %", "200"},
        {2, R"("value": 5, "increase": 0, "cap": 10)", R"("gold": 100, "increase": 0, "cap": 250)",
         "5 %", "100"},
        // A streak below 0 counts as none.
        {-2, R"("value": 5, "increase": 1, "cap": 10)", R"("gold": 100, "increase": 50, "cap": 250)",
         "5 %", "100"},
        // A missing or negative cap holds nothing back.
        {3, R"("value": 5, "increase": 1)", R"("gold": 100, "increase": 50)", "8 %", "250"},
        {3, R"("value": 5, "increase": 1, "cap": -1)", R"("gold": 100, "increase": 50, "cap": -1)",
         "8 %", "250"},
        {4, R"("value": 2.5, "increase": 0.5)", R"("gold": 100, "increase": -1)", "4.5 %", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus + " / " + c.gold);
        // The doubled braces are format's way to write a single one; the three plain pairs take
        // the streak, the gold fields and the fields of bonus 3.
        Waiting(fmt::format(R"("streak": {}, "expirationDate": "2030-01-05T00:00:00.000Z",
            "rewards": {{{}, "perks": ["secondBuilder"], "bonuses": {{"3": {{{}}}}},
                        "items": [{{"id": "7", "amount": 1500}}, {{"id": "99", "amount": 1}}]}})",
                            c.streak, c.gold, c.bonus));
        Open(SubscriptionChestHooks::ShowAutoRenewableChest);
        ASSERT_TRUE(Renewing().gameObject().activeInHierarchy());
        const std::shared_ptr<Item> item = Game::Instance().Items->GetItem("7");
        // Comparing the whole list also fixes the order: perks and bonuses under the first
        // subtitle, then gold and items under the second. Item "99" must leave no row, and 1500 is
        // written with its separator.
        EXPECT_EQ(Rows(Renewing()),
                  (std::vector<std::string>{
                      ScriptLocalization::autoRenewableSubscriptionBaseBonuses() + "|",
                      "|" + Perks::GetPerkLocalizedName("secondBuilder") +
                          "|second_construction_icon",
                      c.percent + "|" + Bonuses::GetBonusLocalizedName(3) + "|" +
                          std::string(Bonuses::GetBonusImageDetails(3)->imageName),
                      ScriptLocalization::autoRenewableSubscriptionDailyLoot() + "|",
                      "|" + c.gold_shown + " " + ScriptLocalization::Gold() + "|gold_l",
                      "1,500|" + item->GetTitle() + "|" + item->GetIconSpriteName()}));
        // The streak counts the months already behind, so a streak of 3 is month 4. One below 0 is
        // raised to 0 first and gives month 1.
        const int month = std::max(c.streak, 0) + 1;
        EXPECT_EQ(Renewing().subTitleLabel->text(),
                  ScriptLocalization::Replace(
                      ScriptLocalization::autoRenewableSubscriptionMoreTitle(), "{MONTH}",
                      std::to_string(month)));
        // The chest adds "Title" to the subscription's specialTitle to get its key, so "royal" is
        // looked up as "royalTitle".
        EXPECT_EQ(Renewing().titleLabel->text(), ScriptLocalization::Translate("royalTitle"));
        // Six rows: two subtitles, the perk, the bonus, the gold and the one known item.
        EXPECT_EQ(Renewing().autoscrollOffset, Renewing().grid->cellHeight() * 6);
        UIModal::HideAll();
        Step(2);
    }
}

TEST_F(SubscriptionChestsTest, TheMonthlyChestCountsItsDaysLeftRoundedUp) {
    struct Case {
        const char* expiry;
        int gold;
        bool shown;
        std::string status;
    };
    // From 10:00 to 14:48 the next day is 28.8 hours, or 1.2 days, which rounds up to 2. A single
    // minute left still counts as 1, and an hour past the end gives 0, not a negative number.
    const std::string counter = ScriptLocalization::SubscriptionPackCounter();
    // Now is 2030-01-01T10:00:00; 1.2 days left shows 2.
    for (const Case& c : {Case{"2030-01-02T14:48:00.000Z", 300, true, counter + " 2"},
                          Case{"2030-01-01T10:01:00.000Z", 0, true, counter + " 1"},
                          Case{"2030-01-01T09:00:00.000Z", 300, false, counter + " 0"}}) {
        SCOPED_TRACE(c.expiry);
        Waiting(fmt::format(R"("expirationDate": "{}", "specialTitle": "monthlyTitle",
            "rewards": {{"gold": {}, "items": [{{"id": "7", "amount": 2}}]}})",
                            c.expiry, c.gold));
        Open(SubscriptionChestHooks::ShowMonthlyChest);
        ASSERT_TRUE(Monthly().gameObject().activeInHierarchy());
        // The end of the subscription does not empty the chest: the expired case still lists its
        // gold and its item.
        const std::vector<std::string> rows = Rows(Monthly());
        // No gold, no gold row.
        ASSERT_EQ(rows.size(), c.gold > 0 ? 2u : 1u);
        if (c.gold > 0) EXPECT_EQ(rows[0], "|300 Gold|gold_l");
        EXPECT_EQ(rows.back().substr(0, 2), "2|");
        // The text is set even when the label is hidden, so the expired case still reads 0.
        EXPECT_EQ(Monthly().statusLabel->text(), c.status);
        EXPECT_EQ(Shown(Monthly().statusLabel), c.shown);
        EXPECT_EQ(Shown(Monthly().infoLabel), c.shown);
        EXPECT_EQ(Monthly().titleLabel->text(), ScriptLocalization::Translate("monthlyTitle"));
        UIModal::HideAll();
        Step(2);
    }
}

TEST_F(SubscriptionChestsTest, TheChestIconFollowsTheSeason) {
    Waiting(R"("expirationDate": "2030-01-05T00:00:00.000Z")");
    for (const bool halloween : {false, true}) {
        // Set before the windows are shown, since they choose their icon on opening.
        SpecialEventHooks::SetRunning(halloween ? SpecialEventType::Halloween
                                                : SpecialEventType::None);
        // Both windows are cast to their common base because the braced list needs a single
        // element type.
        for (UISubscriptionChestWindow* chest :
             {static_cast<UISubscriptionChestWindow*>(&Monthly()),
              static_cast<UISubscriptionChestWindow*>(&Renewing())}) {
            // Shown directly and not through the hooks, so one loop can serve both windows; each
            // replaces the modal before it.
            UIModal::HideExistingAndShow(&chest->gameObject(), 0);
            Step(3);
            // Exactly one of the two icons is active at a time, the seasonal one only while its
            // event runs.
            EXPECT_EQ(chest->specialChestIcon->gameObject().activeSelf(), halloween);
            EXPECT_EQ(chest->chestIcon->activeSelf(), !halloween);
            if (halloween) EXPECT_EQ(chest->specialChestIcon->spriteName(), "monthly_chest_halloween");
        }
    }
}

TEST_F(SubscriptionChestsTest, TheInformationButtonOpensTheStoreOnTheSubscription) {
    Waiting(R"("streak": 2, "expirationDate": "2030-01-05T00:00:00.000Z",
        "rewards": {"perks": ["secondBuilder"]})");
    Open(SubscriptionChestHooks::ShowAutoRenewableChest);
    Renewing().infoButton->Click();
    Step(3);
    // The chest has to close on the way, or it would stay open over the store.
    EXPECT_FALSE(Renewing().gameObject().activeInHierarchy());
    UIAutoRenewableSubscriptionDetails& panel = *store.autoRenewableSubscriptionDetails;
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    // The pack id given by Waiting, which shows that the panel got the indicator's subscription.
    EXPECT_EQ(panel.selectedSubscription->PackId, 9);
    // Here specialTitle is the key as it stands, without the "Title" that the chest adds.
    EXPECT_EQ(panel.titleLabel->text(), ScriptLocalization::Translate("royal"));
    // The game already lists this subscription as the player's, and the panel offers no purchase
    // for it.
    EXPECT_FALSE(panel.buyButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(store.products->gameObject().activeInHierarchy());
}

TEST_F(SubscriptionChestsTest, WithNoChestWaitingAWindowStaysEmpty) {
    hub->uiScripts->uiSubscriptionIndicator->CurrentActiveSubscription = nullptr;
    Open(SubscriptionChestHooks::ShowMonthlyChest);
    EXPECT_TRUE(Rows(Monthly()).empty());
    // The button can still be clicked on the empty window, so collecting has to cope with having
    // no subscription.
    Monthly().collectButton->Click();
    Step(3);
    // One line comes from opening the window and one from the collect click.
    EXPECT_EQ(log.Count("no chest waits"), 2u);
}

}  // namespace
}  // namespace zolt::test
