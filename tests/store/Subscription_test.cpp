// The player's subscription record: what the login entry and the push give, its expiry on the
// server's clock, and the rows both constructors build (the gold row and its growth, the item,
// perk and bonus rows).
#include "store/Subscription.h"

#include "core/Bonuses.h"
#include "core/Perks.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Json;
using test::ParseJson;

// Records are built straight from JSON or constructor arguments, and their rows are compared as
// text. Item rows also depend on the item catalogue in the game singleton, which the fixture fills
// and empties again.
class SubscriptionTest : public test::ModelTest {
protected:
    SubscriptionTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        // Expiry dates in the tests are relative to this moment. The catalogue knows only items 5
        // and 6, which is what makes 99 an unknown id.
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        Game::Instance().Items->ItemDetails(test::SharedJson(R"({
            "5": {"category": "speedUp", "seconds": 60},
            "6": {"category": "speedUp", "seconds": 3600}})"));
    }
    // The catalogue lives in a singleton that outlasts the test, so it is taken away again for the
    // tests that follow.
    ~SubscriptionTest() override { Game::Instance().Items->ItemDetails(nullptr); }

    // Each row as "text|amount|icon".
    static std::vector<std::string> Rows(const Subscription::Rows& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->displayText + "|" + row->displayAmount + "|" + row->displayIcon);
        return out;
    }
    // A gold row has its amount inside the text and leaves the amount field empty, hence the two
    // bars in a row.
    static std::string Gold(std::string_view amount) {
        return std::string(amount) + " " + ScriptLocalization::Gold() + "||gold_s";
    }
    // The id must be in the catalogue, because the item is used without a null check.
    static std::string ItemRow(const char* id, const char* amount) {
        const auto item = Game::Instance().Items->GetItem(id);
        return item->GetTitle() + "|" + amount + "|" + item->GetIconSpriteName();
    }
};

TEST_F(SubscriptionTest, TheGoldRowGrowsByMonthOfStreakUpToItsCap) {
    struct Case {
        const char* rewards;
        int streak;
        std::string row;
        bool grows;
    };
    // The amount is gold plus streak times increase, held at the cap: 100 + 3 × 20 = 160, while
    // 100 + 40 × 20 = 900 becomes 300. An increase of 0 still gives a growing row; one below 0 is
    // treated as not sent.
    const Case cases[] = {
        // Without "increase": the base gold alone, no growing row.
        {R"({"gold": 200})", 5, Gold("200"), false},
        {R"({"gold": 1200, "increase": -1, "cap": 100})", 0, Gold("1,200"), false},
        {R"({"gold": 100, "increase": 20, "cap": 300})", 3, Gold("160"), true},
        // A negative streak counts as none; a long one stops at the cap.
        {R"({"gold": 100, "increase": 20, "cap": 300})", -4, Gold("100"), true},
        {R"({"gold": 100, "increase": 20, "cap": 300})", 40, Gold("300"), true},
        // No cap sent (below 0): nothing holds it back.
        {R"({"gold": 100, "increase": 20, "cap": -1})", 40, Gold("900"), true},
        {R"({"gold": 100, "increase": 0})", 7, Gold("100"), true},
        // No rewards: gold 0.
        {"null", 2, Gold("0"), false},
    };
    for (const Case& c : cases) {
        // The rewards are pasted in as raw JSON, so "null" becomes a JSON null and not a string.
        const Subscription s(ParseJson(fmt::format(R"({{"storePackId": 1, "streak": {},
            "rewards": {}}})", c.streak, c.rewards)));
        SCOPED_TRACE(c.rewards);
        EXPECT_EQ(Rows(s.ProductOffering), std::vector<std::string>{c.row});
        // Fatal, because the next check reads the first element.
        ASSERT_EQ(s.MontlyDynamic.size(), c.grows ? 1u : 0u);
        if (c.grows) EXPECT_EQ(s.MontlyDynamic[0], s.ProductOffering[0]);  // the same row
    }
    const Subscription growing(ParseJson(R"({"streak": 1,
        "rewards": {"gold": 100, "increase": 50, "cap": 250}})"));
    // The month passed in takes the place of the streak, which is 1 here: month 2 gives 100 + 2 ×
    // 50 = 200, and month 5 would give 350 but stops at 250.
    const StoreProductDisplay& row = *growing.MontlyDynamic[0];
    EXPECT_EQ(row.GetDisplayAmountForMonth(2), "200");
    EXPECT_EQ(row.GetDisplayAmountForMonth(5), "250");
    EXPECT_NE(row.montlyIncreaseText.find("50"), std::string::npos);
    EXPECT_NE(row.montlyIncreaseText.find("250"), std::string::npos);
}

TEST_F(SubscriptionTest, ItemPerkAndBonusRowsFromBothConstructors) {
    const char* rewards = R"({"gold": 100, "increase": 10, "cap": 200,
        "items": [{"id": "5", "amount": 2}, {"id": "99", "amount": 1}, {"id": "6", "amount": 3}],
        "perks": ["secondBuilder", "mystery"],
        "bonuses": {"3": {"value": 5, "increase": 1, "cap": 10}, "2": {"value": 4}}})";
    const Subscription pushed(ParseJson(std::string(R"({"storePackId": 301, "rewards": )") +
                                        rewards + "}"));
    // The login constructor takes its parts one by one and shares ownership of them, so each is
    // cloned out of the parsed document.
    const Json login = ParseJson(rewards);
    const Subscription loggedIn(301, engine::Share(login.Find("items")->Clone()),
                                engine::Share(login.Find("bonuses")->Clone()),
                                engine::Share(login.Find("perks")->Clone()), 100, 10, 200, nullptr,
                                "RoyalSubscription", 0, false);
    // Both records have to give the same rows, so one set of checks covers the two ways in.
    for (const Subscription* s : {&pushed, &loggedIn}) {
        // Each entry's own amount (a day's), not thirty days of it; an unknown id gives no row.
        EXPECT_EQ(Rows(s->ProductOffering),
                  (std::vector<std::string>{Gold("100"), ItemRow("5", "2"), ItemRow("6", "3")}));
        ASSERT_EQ(s->PerksOffering.size(), 2u);
        EXPECT_EQ(s->PerksOffering[0]->displayText, Perks::GetPerkLocalizedName("secondBuilder"));
        // A perk without a known name is shown under its own key instead of being dropped.
        EXPECT_EQ(s->PerksOffering[1]->displayText, "mystery");
        ASSERT_EQ(s->PermanentOffering.size(), 2u);
        // Bonus rows keep the order of the JSON, with type 3 ahead of type 2.
        EXPECT_EQ(s->PermanentOffering[0]->displayText, Bonuses::GetBonusLocalizedName(3));
        EXPECT_EQ(s->PermanentOffering[0]->id, 3);
        // The growing gold, then the one bonus that grows.
        ASSERT_EQ(s->MontlyDynamic.size(), 2u);
        // Bonus 2 has no increase and stays out of the monthly list. Bonus 3 appears there as the
        // same row object, not as a second one.
        EXPECT_EQ(s->MontlyDynamic[1], s->PermanentOffering[0]);
    }
    // Items or perks that are not arrays give no rows.
    const Subscription odd(ParseJson(R"({"rewards": {"gold": 5, "items": {"id": "5"},
        "perks": "secondBuilder", "bonuses": [1]}})"));
    // The bonuses are an array here where an object is expected, and they give no rows either. The
    // gold beside these parts is still read.
    EXPECT_EQ(Rows(odd.ProductOffering), std::vector<std::string>{Gold("5")});
    EXPECT_TRUE(odd.PerksOffering.empty());
    EXPECT_TRUE(odd.PermanentOffering.empty());
}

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
    // A cap that was not sent is stored as -1, the value that means no limit.
    EXPECT_EQ(pushed.GoldCap, -1);
    // The items were sent as the number 5; what is not an array is kept as null.
    EXPECT_EQ(pushed.ItemsJsonArray, nullptr);
    EXPECT_TRUE(pushed.IsAutoRenewableSubscription());

    const Subscription bare(ParseJson(R"({"expirationDate": "2030-01-02"})"));
    EXPECT_EQ(bare.PackId, 0);
    EXPECT_EQ(bare.GoldIncrease, -1);
    // The date lies a day ahead of the clock but has no time part. It is not taken as an expiry,
    // and the record counts as inactive.
    EXPECT_FALSE(bare.IsActive());
    EXPECT_FALSE(bare.IsAutoRenewableSubscription());
    EXPECT_EQ(bare.ShowType(), Subscription::AutoRenewableSubscriptionShowType::Subscribed);
}

TEST_F(SubscriptionTest, ActiveUntilItsExpiryOnTheServersClock) {
    // The constructor takes the expiry by pointer, where null means none was sent, as in the login
    // record above.
    const Json expiry = Json::String("2030-01-01T00:00:10.000Z");
    const Subscription subscription(1, nullptr, nullptr, nullptr, 0, -1, -1, &expiry, "", 0, false);
    EXPECT_TRUE(subscription.IsActive());
    // Ten seconds bring the clock to the expiry, and from then on the subscription is no longer
    // active. Nothing is set on the record: IsActive compares with the clock on each call.
    clock.Advance(10);
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_NE(subscription.ToString().find("packId: 1, isCollected: False"), std::string::npos);
}

}  // namespace
}  // namespace zolt
