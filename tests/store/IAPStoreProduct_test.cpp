// Store packs built from the server's pack records: the offered rows and names of one-time,
// special and subscription packs, the subscription's gold for today and by month (a missing cap
// holds nothing back, a missing growth adds nothing), the flags and sort key, the tab, the
// countdowns on the server's clock, the promotional variant's countdown length, the item, bonus,
// perk and gift rows, the product id's renewal from the configuration, and the platform store's
// prices for the configured products.
#include "store/IAPStoreProduct.h"

#include "alliance/AllianceGiftItem.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/sdk/InAppStore.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "store/GameStorePack.h"
#include "store/IAPProduct.h"
#include "store/IAPSettings.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolt {
namespace {

using test::ParseJson;

// Feeds JSON records to the store's pack classes and compares the rows, names, flags and
// countdowns that come out. Building a pack also consults shared state, such as the deploy store,
// the item details, the alliance gifts and the store group, so each test puts that in place before
// it builds one. Building can write shared state too, namely the boost maps of ItemsHandler, which
// is why Clear() runs both before and after a test. The clock is pinned to the start of 2030 so
// that countdowns give exact numbers.
class IAPStoreProductTest : public test::ModelTest {
protected:
    IAPStoreProductTest() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        Clear();
    }
    ~IAPStoreProductTest() override { Clear(); }
    static void Clear() {
        Game& game = Game::Instance();
        game.StoreGroup.reset();
        game.GameStorePacks.clear();
        game.GameProducts.clear();
        game.Items->ItemDetails(nullptr);
        Game::AllianceGifts.clear();
        ItemsHandler::BoostsInActiveStorePacks.clear();
        ItemsHandler::PromoPacksWithTempBoosts.clear();
        // Under this store the product id comes from the record's "android" key, which most
        // records with an id here use. The product id test switches the store and leaves it
        // switched, so later tests depend on this line.
        IAPSettings::DeployStore = DeployStores::GoogleIOS;
    }
    static IAPStoreProduct Pack(std::string_view record) {
        return IAPStoreProduct(ParseJson(record));
    }
    // Each row as "text|amount|icon".
    static std::vector<std::string> Rows(const IAPStoreProduct::Rows& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->displayText + "|" + row->displayAmount + "|" + row->displayIcon);
        return out;
    }
    // Takes the amount already formatted, so the cases spell out the expected thousands separators
    // themselves.
    static std::string Gold(std::string_view amount) {
        return std::string(amount) + " " + ScriptLocalization::Gold();
    }

    engine::LogCapture log;
};

TEST_F(IAPStoreProductTest, GoldAndSubscriptionPacksNameTheirGoldAndListTheirRows) {
    struct Case {
        const char* record;
        std::vector<std::string> rows;
        std::string name;
        // A dailyRewards object makes a Subscription, even beside one-time gold. Without it an
        // items array makes a Special pack, even when empty, while null counts as not sent.
        PackTypeEnum type;
    };
    // The daily row shows base + streak x increase, held at the cap: a streak of 5 gives 100 + 5 x
    // 30 = 250, cut to 200. The name ignores both streak and bonus and takes base x days, so 100
    // over 30 days is 3,000 and 10 over 7 days is 70. One-time gold, where sent, names the pack
    // instead.
    const Case cases[] = {
        // The one-time gold comes first and names the pack, before the daily gold.
        {R"({"gold": 500, "dailyRewards": {"gold": 100, "days": 30}})",
         {Gold("500") + "|1|gold_s", Gold("100") + "|30|gold_s"},
         Gold("500"),
         PackTypeEnum::Subscription},
        // A negative streak counts as none: the base daily gold.
        {R"({"streak": -2, "dailyRewards": {"gold": 100, "days": 30, "increase": 10, "cap": 200}})",
         {Gold("100") + "|30|gold_s"},
         Gold("3,000"),
         PackTypeEnum::Subscription},
        {R"({"streak": 5, "dailyRewards": {"gold": 100, "days": 30, "increase": 30, "cap": 200}})",
         {Gold("200") + "|30|gold_s"},
         Gold("3,000"),
         PackTypeEnum::Subscription},
        // No cap sent: the growth is not held at -1.
        {R"({"streak": 2, "dailyRewards": {"gold": 100, "days": 30, "increase": 50}})",
         {Gold("200") + "|30|gold_s"},
         Gold("3,000"),
         PackTypeEnum::Subscription},
        // The bonus gold of a subscription is counted for every day.
        {R"({"goldBonus": 20, "dailyRewards": {"gold": 10, "days": 7}})",
         {Gold("10") + "|7|gold_s", Gold("20") + " Bonus|7|gold_s"},
         Gold("70"),
         PackTypeEnum::Subscription},
        {R"({"gold": 1200, "goldBonus": 300})",
         {Gold("1,200") + "|1|gold_s", Gold("300") + " Bonus|1|gold_s"},
         Gold("1,200"),
         PackTypeEnum::Normal},
        {R"({"items": []})", {}, "", PackTypeEnum::Special},
        {R"({"items": null, "dailyRewards": null})", {}, "", PackTypeEnum::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const IAPStoreProduct pack = Pack(c.record);
        EXPECT_EQ(Rows(pack.ProductOffering), c.rows);
        EXPECT_EQ(pack.PackName, c.name);
        EXPECT_EQ(pack.PackType, c.type);
    }

    const IAPStoreProduct growing =
        Pack(R"({"streak": 2, "dailyRewards": {"gold": 100, "days": 30, "increase": 50}})");
    ASSERT_EQ(growing.MontlyDynamic.size(), 1u);
    // The elements are pointers, so this checks that both lists hold the same row object and not
    // two equal ones.
    EXPECT_EQ(growing.MontlyDynamic[0], growing.ProductOffering[0]);
    // Counts from the base and not from the streak's amount: 100 + 3 x 50 = 250, although the row
    // itself shows 200 for a streak of 2.
    EXPECT_EQ(growing.MontlyDynamic[0]->GetDisplayAmountForMonth(3), "250");
    EXPECT_EQ(growing.MontlyDynamic[0]->montlyIncreaseText, "+50 Gold every month, up to -1 Gold");
    EXPECT_EQ(growing.SpecialDescription, "Receive " + Gold("3,000") + " over 30 days!");
    EXPECT_EQ(growing.GoldCap, -1);
    EXPECT_EQ(growing.DaysSubscription, 30);
}

TEST_F(IAPStoreProductTest, AGrowingRowsAmountByMonth) {
    struct Case {
        float value, increase, cap;
        int month;
        const char* shown;
    };
    // The amount is value + increase x month, and -1 stands for no increase or no cap. So 5 + 2 x
    // 3 = 11, which a cap of 8 cuts to 8, and 5 + 2.5 x 1 = 7.5 is shown as 7. The last value fits
    // a float exactly but exceeds a signed 32-bit integer, so formatting must go through a wider
    // type.
    const Case cases[] = {
        {5, -1, -1, 3, "5"},     // no growth, no cap
        {5, 2, -1, 3, "11"},     // no cap
        {5, 2, 8, 3, "8"},       // held at the cap
        {5, 2.5f, 100, 1, "7"},  // truncated
        {0, 2, 8, 3, "amount"},  // no base: the plain amount
        {3e9f, 1, -1, 0, "3,000,000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const StoreProductDisplay row("", "amount", "", "%", false, 1, c.value, c.increase, c.cap,
                                      "");
        EXPECT_EQ(row.GetDisplayAmountForMonth(c.month), c.shown);
        // Growth alone decides this; the row with base 0 and increase 2 still counts as dynamic
        // although it shows its plain amount.
        EXPECT_EQ(row.HasDynamicValue(), c.increase > 0);
    }
    // Bonus keys are numeric ids, so "x" yields no row and three entries leave two. Only bonus 7
    // has an increase and so enters the monthly list; bonus 3 shows 5 in any month.
    const IAPStoreProduct pack = Pack(R"({"bonuses": {"3": {"value": 5}, "7": {"value": 10,
        "increase": 2, "cap": 20}, "x": {"value": 1}}})");
    ASSERT_EQ(pack.PermanentBuffsOffering.size(), 2u);
    EXPECT_EQ(pack.PermanentBuffsOffering[0]->GetDisplayAmountForMonth(3), "5");
    EXPECT_EQ(pack.PermanentBuffsOffering[0]->multiplierString, "%");
    EXPECT_EQ(pack.PermanentBuffsOffering[0]->displayText, Bonuses::GetBonusLocalizedName(3));
    ASSERT_EQ(pack.MontlyDynamic.size(), 1u);
    EXPECT_EQ(pack.MontlyDynamic[0]->id, 7);
    EXPECT_EQ(pack.MontlyDynamic[0]->montlyIncreaseText,
              "+2% " + Bonuses::GetBonusLocalizedName(7) + " every month, up to 20%");
}

TEST_F(IAPStoreProductTest, FlagsTabAndSortKey) {
    // The mark needs the value 1, as a number or as text. Neither the JSON true nor the text
    // "true" sets it.
    for (const auto& [notify, marked] : std::vector<std::pair<const char*, bool>>{
             {"1", true}, {"\"1\"", true}, {"\"true\"", false}, {"true", false}, {"2", false}}) {
        SCOPED_TRACE(notify);
        EXPECT_EQ(Pack(std::string(R"({"notify": )") + notify + "}").NotifyUser, marked);
    }
    // A tab may come as its exact, case-sensitive name or as its number, and the number may be
    // text. Anything else falls back to the Shop tab and is logged.
    for (const auto& [tab, shown] :
         std::vector<std::pair<const char*, Tabs>>{{"\"Daily\"", Tabs::Daily},
                                                   {"\"3\"", Tabs::Subscription},
                                                   {"2", Tabs::Daily},
                                                   {"\"daily\"", Tabs::Shop},
                                                   {"\"9\"", Tabs::Shop}}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(Pack(std::string(R"({"tab": )") + tab + "}").TabIndex, shown);
    }
    // The two lines come from "daily" and "9"; the three tabs that were understood log nothing.
    EXPECT_EQ(log.Count("is no store tab"), 2u);

    // The sort key is tier, position and name joined by dots, with "n" where the record has no
    // tier.
    const IAPStoreProduct plain = Pack(R"({"gold": 500, "position": 3})");
    const IAPStoreProduct tiered = Pack(R"({"gold": 500, "position": 4, "tierType": 2})");
    EXPECT_EQ(plain.StoreName, "n.3." + Gold("500"));
    EXPECT_EQ(tiered.StoreName, "2.4." + Gold("500"));
    // Keys compare as text, and "n" sorts after the digits, so a pack without a tier follows even
    // tier 9 despite its lower position.
    std::vector<std::string> keys{plain.StoreName, tiered.StoreName, "9.9.x"};
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys.back(), plain.StoreName);

    // An empty record has to give a usable pack: available, on the Shop tab, with -1 for a next
    // pack or gold increase that was not sent.
    const IAPStoreProduct bare = Pack("{}");
    EXPECT_TRUE(bare.IsAvailable());
    EXPECT_EQ(bare.PackType, PackTypeEnum::Normal);
    EXPECT_EQ(bare.TabIndex, Tabs::Shop);
    EXPECT_EQ(bare.NextPack, -1);
    EXPECT_EQ(bare.GoldIncrease, -1);
    EXPECT_FALSE(bare.GetShowBonusAndAmountFromJson);
    const IAPStoreProduct shown = Pack(R"({"showBonus": false, "bonusAmount": "20", "limit": 3,
        "timesPurchased": 1, "showLeft": 2, "icon": 4, "nextPack": 7, "internalId": 12})");
    // Tells that the record carried the bonus fields, not what they say: it is true here although
    // showBonus is false.
    EXPECT_TRUE(shown.GetShowBonusAndAmountFromJson);
    EXPECT_FALSE(shown.ShowBonus);
    EXPECT_EQ(shown.BonusAmount, "20");
    // 3 allowed + 1 bought + 2 as the threshold.
    EXPECT_EQ(shown.Limit + shown.PurchasedCount + shown.ShowThreshold, 6);
    EXPECT_EQ(shown.IconTypeIndex, 4);
    EXPECT_EQ(shown.NextPack, 7);
    EXPECT_EQ(shown.ProductBackEndId, "12");
}

TEST_F(IAPStoreProductTest, CountdownsOnTheServersClock) {
    // Moves the server's clock 100 s away from the local one before the pack is built. A countdown
    // that mixed the two clocks would be off by 100 instead of giving 60.
    Game::Instance().SetTimeOffset(std::chrono::seconds(100));
    const IAPStoreProduct pack = Pack(R"({"timeLeft": 60, "duration": 30,
        "endAt": "2030-01-02T00:00:00.000Z", "lastSubscriptionDate": "2029-12-01T10:00:00.000Z"})");
    EXPECT_TRUE(pack.HasTimer);
    EXPECT_TRUE(pack.IsUniqueOffer);
    // The countdown follows timeLeft and not endAt, which lies a whole day ahead.
    EXPECT_EQ(pack.TimeLeft(), 60);
    EXPECT_EQ(pack.StartsIn(), 0);
    EXPECT_EQ(pack.ExpireTime, *Utils::GetDateValue("2030-01-02T00:00:00.000Z"));
    EXPECT_EQ(pack.LastSubscriptionDate, *Utils::GetDateValue("2029-12-01T10:00:00.000Z"));
    // Half a second remains, and it is cut to 0 instead of being rounded up.
    clock.Advance(59.5);
    EXPECT_EQ(pack.TimeLeft(), 0);
    // Now well past the end: the result stays at 0 and does not turn negative.
    clock.Advance(100);
    EXPECT_EQ(pack.TimeLeft(), 0);

    // A null timeLeft gives no timer, and a date without a time of day is not accepted, which
    // leaves the expiry at the zero date.
    const IAPStoreProduct none = Pack(R"({"endAt": "2030-01-02", "timeLeft": null})");
    EXPECT_FALSE(none.HasTimer);
    EXPECT_EQ(none.TimeLeft(), 0);
    EXPECT_EQ(none.ExpireTime, kZeroDateTime);
    // Very long countdowns are held at 1,000,000,000 seconds.
    EXPECT_EQ(Pack(R"({"timeLeft": 2000000000})").TimeLeft(), 1'000'000'000);
    // The offset lives in the shared Game and Clear() does not touch it, so the test has to take
    // it back itself.
    Game::Instance().SetTimeOffset({});
}

TEST_F(IAPStoreProductTest, APromotionalPacksKindAndCountdownLength) {
    // The player's group picks the entry of fakeTimer when there is no default.
    Game::Instance().StoreGroup = "B";
    struct Case {
        const char* record;
        int minutes;
        PackTypeEnum type;
    };
    // A "default" entry wins over the group's own, so the first record gives 60 and not 30.
    // Without one, group B gets its 30; an object with neither key, or a value that is no object,
    // gives 0. The kind becomes SpecialCustom in place of Normal or Special, but a record with
    // dailyRewards, even empty, stays a Subscription.
    const Case cases[] = {
        {R"({"items": [], "fakeTimer": {"default": 60, "B": 30}, "bundleName": "p"})", 60,
         PackTypeEnum::SpecialCustom},
        {R"({"fakeTimer": {"A": 10, "B": 30}})", 30, PackTypeEnum::SpecialCustom},
        {R"({"fakeTimer": {"A": 10}, "dailyRewards": {}})", 0, PackTypeEnum::Subscription},
        {R"({"fakeTimer": 60})", 0, PackTypeEnum::SpecialCustom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Built directly, because Pack() returns the base class and would lose the promotional
        // fields.
        const IAPStoreProductAssetBundle pack(ParseJson(c.record));
        EXPECT_EQ(pack.FakeTimerDuration, c.minutes);
        EXPECT_EQ(pack.PackType, c.type);
    }
    EXPECT_EQ(IAPStoreProductAssetBundle(ParseJson(R"({"bundleName": "spring"})")).BundleName,
              "spring");
}

TEST_F(IAPStoreProductTest, ItemPerkAndGiftRowsAndTheProductIdOfTheEdition) {
    Game& game = Game::Instance();
    // The details must be loaded before the pack is built, since rows are made only for known
    // items and the category tells which item is a temporary boost.
    game.Items->ItemDetails(test::SharedJson(R"({
        "5": {"category": "marchSpeedBooster", "seconds": 3600},
        "6": {"category": "foodProductionBooster", "seconds": 3600},
        "7": {"category": "speedUp", "seconds": 60}})"));
    // Registered under the record's giftType, so that the gift row can find its name.
    Game::AllianceGifts.insert_or_assign(
        3, std::make_shared<AllianceGiftItem>(3, ParseJson(R"({"name": "Crate"})")));
    const char* record = R"({"externalId": {"android": "a.pack", "naver": "n.pack"},
        "items": [{"id": "5", "amount": 2}, {"id": "6", "amount": 1}, {"id": "99", "amount": 1},
                  {"id": "7", "amount": 3}, 4],
        "perks": ["secondBuilder", "mystery", 7], "giftType": 3})";
    const IAPStoreProduct pack = Pack(record);
    EXPECT_EQ(pack.ProductId, "a.pack");
    // Of the five entries, the unknown item "99" and the bare 4 give no row. The remaining three
    // keep the record's order and the gift comes last, so index 2 is item 7 and index 3 the gift.
    ASSERT_EQ(pack.ProductOffering.size(), 4u);
    EXPECT_EQ(pack.ProductOffering[0]->displayAmount, "2");
    EXPECT_EQ(pack.ProductOffering[0]->displayText, game.Items->GetItem("5")->GetTitle());
    EXPECT_EQ(pack.ProductOffering[2]->displayAmount, "3");
    EXPECT_EQ(pack.ProductOffering[3]->displayText, game.AllianceGifts.at(3)->Name);
    // Only the temporary boost points at the pack.
    EXPECT_EQ(ItemsHandler::BoostsInActiveStorePacks,
              (std::map<std::string, std::string, std::less<>>{{"5", "marchSpeedBooster"}}));
    // Both maps are keyed by the item id; the one above leads to the boost's category, this one to
    // the product id of the pack that offers it.
    EXPECT_EQ(ItemsHandler::PromoPacksWithTempBoosts,
              (std::map<std::string, std::string, std::less<>>{{"5", "a.pack"}}));
    std::vector<std::string> perks;
    for (const auto& row : pack.PerksOffering) {
        EXPECT_TRUE(row->isPerk);
        perks.push_back(row->displayText + "|" + std::to_string(row->id));
    }
    // An unknown perk is kept and not dropped: it shows its raw text with the id -1, and the
    // number 7 is turned into text the same way.
    EXPECT_EQ(perks, (std::vector<std::string>{Perks::GetPerkLocalizedName("secondBuilder") + "|1",
                                               "mystery|-1", "7|-1"}));

    // A subscription's items count for every day.
    const IAPStoreProduct daily =
        Pack(R"({"dailyRewards": {"days": 30, "items": [{"id": "7", "amount": 40}]}})");
    ASSERT_EQ(daily.ProductOffering.size(), 1u);
    // 40 a day over 30 days, with the thousands separator.
    EXPECT_EQ(daily.ProductOffering[0]->displayAmount, "1,200");

    // The id is chosen while the pack is built, so the same record is read again after each
    // switch. The record has no id for the last store, which gives an empty one.
    IAPSettings::DeployStore = DeployStores::NAVER;
    EXPECT_EQ(Pack(record).ProductId, "n.pack");
    IAPSettings::DeployStore = DeployStores::OneStore;
    EXPECT_EQ(Pack(record).ProductId, "");
}

TEST_F(IAPStoreProductTest, AProductRenewsWhenTheConfigurationSaysSo) {
    Game& game = Game::Instance();
    // The second entry has no "android" id and the last is no object, so neither is read, and
    // index 1 below is the pack with internal id 101.
    game.GameStorePacks = GameStorePack::Read(ParseJson(R"([
        {"android": "sub.monthly", "internalId": 301, "isSubscription": true},
        {"internalId": 302, "isSubscription": true},
        {"android": "gold.small", "internalId": 101}, 5])"));
    ASSERT_EQ(game.GameStorePacks.size(), 2u);
    EXPECT_EQ(game.GameStorePacks[0]->ToString(),
              "[GameStorePack] - externalId: sub.monthly, internalId: 301, "
              "isAutoRenewableSubscription: True");
    EXPECT_EQ(game.GameStorePacks[1]->InternalId, 101);
    EXPECT_FALSE(game.GameStorePacks[1]->IsAutoRenewableSubscription);
    // The pack's product id is looked up among the configured packs. An id that is missing there
    // counts as not renewing, the same as one listed without isSubscription.
    EXPECT_TRUE(
        Pack(R"({"externalId": {"android": "sub.monthly"}})").IsAutoRenewableSubscription());
    EXPECT_FALSE(
        Pack(R"({"externalId": {"android": "gold.small"}})").IsAutoRenewableSubscription());
    EXPECT_FALSE(Pack(R"({"externalId": {"android": "other"}})").IsAutoRenewableSubscription());
}

TEST_F(IAPStoreProductTest, SettingAvailabilityAnnouncesTheProductEveryTime) {
    IAPStoreProduct pack = Pack(R"({"externalId": {"android": "a.pack"}})");
    std::vector<std::string> heard;
    // Kept in a variable because Remove needs the same delegate again. The event is static, so a
    // listener left behind would outlive the local list it writes to.
    const auto listener =
        Delegate<std::string>::From([&](std::string id) { heard.push_back(std::move(id)); });
    IAPStoreProduct::offerStatusChanged.Add(listener);
    // With an argument the method sets, without one it reads. Setting the same value twice is
    // heard twice, as there is no check for a change.
    pack.IsAvailable(false);
    pack.IsAvailable(false);
    IAPStoreProduct::offerStatusChanged.Remove(listener);
    EXPECT_FALSE(pack.IsAvailable());
    EXPECT_EQ(heard, (std::vector<std::string>{"a.pack", "a.pack"}));
}

TEST_F(IAPStoreProductTest, ThePlatformStoreAnswersWithThePricesOfTheConfiguredProducts) {
    Game& game = Game::Instance();
    // The store's products and request count are shared, so they are reset here and again at the
    // end.
    engine::sdk::InAppStore::Reset();
    engine::sdk::InAppStore::SetProduct("gold.small", "0,99 \u20ac");
    engine::sdk::InAppStore::SetProduct("sub.monthly", "4,99 \u20ac");
    engine::sdk::InAppStore::SetProduct("unlisted", "1");
    // The answer follows this order and not the one in which the store learned its products.
    // "gone" is unknown to the store and drops out, the repeated id appears once, and "unlisted"
    // is left out because no configured pack names it.
    game.GameStorePacks = GameStorePack::Read(ParseJson(R"([{"android": "sub.monthly"},
        {"android": "gone"}, {"android": "gold.small"}, {"android": "sub.monthly"}])"));
    IAPProduct::LoadFromStore();
    std::vector<std::string> products;
    for (const auto& product : game.GameProducts)
        products.push_back(product->productId + "=" + product->price);
    EXPECT_EQ(products,
              (std::vector<std::string>{"sub.monthly=4,99 \u20ac", "gold.small=0,99 \u20ac"}));

    // No store: no answer, the list as it was.
    engine::sdk::InAppStore::SetAvailable(false);
    // Emptied first, so that any product found after the call could only have come from this
    // request.
    game.GameProducts.clear();
    IAPProduct::LoadFromStore();
    EXPECT_TRUE(game.GameProducts.empty());
    // Each load makes one request however many products it covers, and the one made while the
    // store is unavailable is counted too.
    EXPECT_EQ(engine::sdk::InAppStore::RequestCount(), 2);
    engine::sdk::InAppStore::Reset();
}

}  // namespace
}  // namespace zolt
