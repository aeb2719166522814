// The promotional packs without a server: the bundle's config read field by field; the
// full-screen presenter (one view at a time, its analytics event, the back key, the test build);
// the view's listings, limits and bonus rules, its image and config from the bundle, its
// countdown to the pack's end or the fake timer's period, and its more button.
#include "core/Bonuses.h"
#include "engine/LocalizationManager.h"
#include "engine/Texture2D.h"
#include "engine/Preferences.h"
#include "engine/sdk/Analytics.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Texture.h"
#include "data/TestAutomationControl.h"
#include "services/MetricsManager.h"
#include "store/PromoPackConfig.h"
#include "store/PromoPackTimer.h"
#include "store/PromoScene.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPack.h"
#include "store/UIPromoPackItemListing.h"
#include "store/support/StoreFixture.h"
#include "support/PngBytes.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Copies the text into the asset's bytes. The type can be overridden so that a test can offer
// perfectly readable text under the wrong kind, which a view is expected to ignore.
engine::AssetPtr TextAsset(std::string name, std::string_view text,
                           std::string type = "TextAsset") {
    return std::make_shared<engine::Asset>(
        engine::Asset{std::move(name), std::move(type), {text.begin(), text.end()}});
}

TEST(PromoPackConfigTest, ReadsItsFieldsAndKeepsTheDefaultsOfWhatDoesNotRead) {
    // A read yields no config at all unless the whole text is a JSON object: an empty string,
    // plain words, an array, a bare string and an object cut off in the middle of a value are each
    // refused.
    for (const char* bad : {"", "not json", "[1, 2]", "\"config\"", "{\"showBonus\": tru"})
        EXPECT_FALSE(PromoPackConfig::Read(bad)) << bad;
    // Each bad value stands beside good ones, to show that one failing field does not spoil the
    // rest: a string for a flag, three colour channels instead of four, a channel of 256, a
    // fractional channel and a number for a text each leave that field at its default.
    const auto config = PromoPackConfig::Read(R"({
        "showOneTimeOnly": true, "showBonus": false, "showLimit": "yes", "limitType": 1,
        "titleTextColor": [10, 20, 30, 40], "outerBorderColor": [1, 2, 3],
        "contentBorderColor": [0, 0, 256, 0], "itemListingTextColor": [1.5, 0, 0, 0],
        "bonusAmount": "150", "specialTitleKey": 7, "unknown": {},
        "specialTitle": [{"key": "English", "value": "Big pack"}, {"key": 3}, 5,
                         {"key": "English", "value": "second"}]})");
    ASSERT_TRUE(config);
    const PromoPackConfig defaults;
    EXPECT_TRUE(config->showOneTimeOnly);
    EXPECT_FALSE(config->showBonus);
    EXPECT_EQ(config->showLimit, defaults.showLimit);
    EXPECT_EQ(config->limitType, PromoPackConfig::LimitType::Daily);
    EXPECT_EQ(config->titleTextColor, (Color32{10, 20, 30, 40}));
    EXPECT_EQ(config->outerBorderColor, defaults.outerBorderColor);
    EXPECT_EQ(config->contentBorderColor, defaults.contentBorderColor);
    EXPECT_EQ(config->itemListingTextColor, defaults.itemListingTextColor);
    EXPECT_EQ(config->bonusAmount, "150");
    EXPECT_EQ(config->specialTitleKey, "");
    // Of the four entries only two survive; the bare 5 and the entry with a numeric key do not
    // stop the list from being read. When a language occurs twice the lookup takes the first
    // entry, and a language without an entry gives an empty string.
    ASSERT_EQ(config->specialTitle.size(), 2u);
    EXPECT_EQ(PromoPackConfig::ForLanguage(config->specialTitle, "English"), "Big pack");
    EXPECT_EQ(PromoPackConfig::ForLanguage(config->specialTitle, "French"), "");
    // A number outside the known limit types reads as None and does not fail the config.
    EXPECT_EQ(PromoPackConfig::Read(R"({"limitType": 3})")->limitType,
              PromoPackConfig::LimitType::None);
}

// Gives each test the presenter and helpers to build packs, show them in a store row and read back
// what the view displays. The "b7" in the bundle name, the asset keys and the timer key must
// agree, since the view finds its image and config under that name.
class PromoPackTest : public StoreTest {
protected:
    // Recorded analytics events are static state, so they are cleared before a test counts them,
    // and again in the destructor.
    PromoPackTest() : display(*hub->uiScripts->uiPromoDisplay) {
        engine::sdk::Analytics::Reset();
        MakeObject("Metrics").AddComponent<MetricsManager>();
        loaded.insert("b7");
    }
    // The test-build flag is static and would suppress the promotions of later tests. Resetting it
    // here also covers a test that stops early on a failed assertion.
    ~PromoPackTest() override {
        TestAutomationControl::IsTestVersion = false;
        engine::sdk::Analytics::Reset();
    }
    // A promotional pack of internal id 7 in the bundle "b7", with more keys.
    static std::shared_ptr<IAPStoreProductAssetBundle> Pack(std::string_view more = {}) {
        // The comma goes in only when there are extra keys, which keeps the record valid JSON.
        // Every call makes a new object, so two packs from here share id 7 but differ by pointer.
        return std::make_shared<IAPStoreProductAssetBundle>(ParseJson(Record(
            7, std::string(R"("downloadPath": "d", "bundleName": "b7")") +
                   (more.empty() ? "" : ", ") + std::string(more))));
    }
    // Puts rows straight into the offering, without going through the record. The multiplier is
    // the index plus one, so row 0 is listed as "Row 0|1 x" and row 7 as "Row 7|8 x".
    static void Offer(IAPStoreProduct& pack, int rows) {
        for (int i = 0; i < rows; ++i)
            pack.ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
                "Row " + std::to_string(i), std::to_string(i + 1), "icon", "", false, -1));
    }
    UIPromoPack& FullScreen() { return *display.uiPromoPack; }
    // A store row's view, set with the pack.
    UIPromoPack& RowView(std::shared_ptr<IAPStoreProduct> pack) {
        // Builds a new row on every call, so nothing a previous case displayed can leak into the
        // next. Put the bundle's assets in place before calling: the two steps after Set let the
        // view finish its work, and the checks read the result.
        GameObject* row = PromoScene::PromoPackRow(MakeObject("Rows"));
        auto* view = row->GetComponentInChildren<UIPromoPack>();
        view->Set("b7", std::move(pack), false);
        Step(2);
        return *view;
    }
    // The listings' "name|multiplier" and "-" for a hidden separator.
    static std::vector<std::string> Listings(const UIPromoPack& view) {
        // Reads the rows in the grid's child order. Every child must carry a listing component, as
        // the pointer is used without a check.
        std::vector<std::string> out;
        GameObject& grid = view.itemListingGrid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            auto* listing = grid.GetChild(i)->GetComponent<UIPromoPackItemListing>();
            out.push_back(listing->itemName->text() + "|" + listing->itemMultiplier->text() +
                          (listing->separator->activeSelf() ? "" : "|-"));
        }
        return out;
    }
    // Flattens the events to one string per value, so its size equals the number of showings only
    // while each event carries a single value, as the first check on it confirms.
    std::vector<std::string> ShowEvents() {
        std::vector<std::string> out;
        for (const auto& e : engine::sdk::Analytics::Events())
            if (e.name == "SHOW_PROMO_PACK")
                for (const auto& [key, value] : e.values) out.push_back(key + "=" + value);
        return out;
    }
    // An unset reference counts as hidden. It looks at the object's own flag only, so an inactive
    // parent makes no difference.
    static bool Shown(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }

    UIPromoDisplay& display;
};

TEST_F(PromoPackTest, ThePresenterShowsOneViewAtATimeUntilHidden) {
    auto pack = Pack();
    display.ShowPromoPack("b7", pack);
    Step(3);
    EXPECT_TRUE(display.IsPromoVisible);
    EXPECT_TRUE(UIHooks::IsPromoVisible());
    EXPECT_TRUE(display.overlayCollider->enabled());
    ASSERT_EQ(display.currentWindow.get(), &FullScreen().gameObject());
    EXPECT_EQ(FullScreen().storeProduct, pack);
    EXPECT_TRUE(FullScreen().closeButton->gameObject().activeSelf());
    // The panel fades in, so its alpha is checked only after half a second, whereas the visible
    // flag and the current window are already set after the steps.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(display.panel->alpha(), 1.0f);
    EXPECT_EQ(ShowEvents(), std::vector<std::string>{"Promo pack=b7"});

    // A second one while shown: nothing, no event.
    display.ShowPromoPack("b8", Pack());
    Step(3);
    // Both packs have id 7, so the pointer comparison is what proves that the first one stayed.
    EXPECT_EQ(FullScreen().storeProduct, pack);
    EXPECT_EQ(ShowEvents().size(), 1u);

    // The back key hides it.
    UIHooks::HidePromo();
    // The flag falls at once, but the view is switched off and the current window cleared only
    // when the fade is over. Code that waits for the window to be gone must therefore look at
    // currentWindow and not at the flag.
    EXPECT_FALSE(display.IsPromoVisible);
    RunFor(0.3);
    EXPECT_FALSE(FullScreen().gameObject().activeSelf());
    EXPECT_EQ(display.currentWindow.get(), nullptr);
    EXPECT_FLOAT_EQ(display.panel->alpha(), 0.0f);

    // Its close button hides it too.
    display.ShowPromoPack("b7", pack);
    Step(3);
    ASSERT_TRUE(display.IsPromoVisible);
    FullScreen().closeButton->Click();
    EXPECT_FALSE(display.IsPromoVisible);
    RunFor(0.3);
    EXPECT_EQ(display.currentWindow.get(), nullptr);

    // Never in a test-automation build.
    TestAutomationControl::IsTestVersion = true;
    display.ShowPromoPack("b7", pack);
    Step(3);
    EXPECT_EQ(display.currentWindow.get(), nullptr);
    // Four calls, two events: the call made while a pack was showing and the one in the test build
    // record nothing.
    EXPECT_EQ(ShowEvents().size(), 2u);
}

TEST_F(PromoPackTest, ListingsStopAtEightFullScreenAndThreeInARow) {
    auto pack = Pack();
    Offer(*pack, 12);
    display.ShowPromoPack("b7", pack);
    Step(3);
    // Twelve rows are offered, so both views have to cut the list. The separator is hidden on the
    // last row displayed, not on the last row offered: row 7 here and row 2 in the store row.
    const std::vector<std::string> full = Listings(FullScreen());
    ASSERT_EQ(full.size(), 8u);
    EXPECT_EQ(full.front(), "Row 0|1 x");
    EXPECT_EQ(full.back(), "Row 7|8 x|-");
    EXPECT_EQ(Listings(RowView(pack)),
              (std::vector<std::string>{"Row 0|1 x", "Row 1|2 x", "Row 2|3 x|-"}));
    // With fewer rows than the maximum, the separator rule still follows the actual last row.
    auto two = Pack();
    Offer(*two, 2);
    EXPECT_EQ(Listings(RowView(two)), (std::vector<std::string>{"Row 0|1 x", "Row 1|2 x|-"}));
    EXPECT_TRUE(Listings(RowView(Pack())).empty());
}

TEST_F(PromoPackTest, TheTwoColumnsTakeThePerkOrBonusIconByIdAndTheirOwnForNone) {
    auto* listing = PromoScene::ListingRow(MakeObject("Listings"))
                        ->GetComponent<UIPromoPackItemListing>();
    const engine::Color colour{0.5f, 0.5f, 0.5f, 1};
    // With a perk id the icon comes from the id and the passed sprite name is not used. The left
    // side takes its unit as an argument, while the right side puts an "x" after the number
    // itself.
    listing->SetLeftSide(1, /*isPerk=*/true, "ignored", "Builder", "1", "%", colour);
    EXPECT_EQ(listing->itemIcon->spriteName(), "second_construction_icon");
    EXPECT_EQ(listing->itemMultiplier->text(), "1 %");
    EXPECT_EQ(listing->itemName->color(), colour);
    listing->SetRightSide(3, /*isPerk=*/false, "ignored", "Attack [b]", "5", colour);
    const BonusImageDetails* bonus = Bonuses::GetBonusImageDetails(3);
    // The expected sprite is read from the bonus table through this pointer, so the test has to
    // stop here if id 3 has no entry.
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(listing->itemIcon->spriteName(), std::string(bonus->imageName));
    // Square brackets are label markup, so the name is expected in escaped form and "[b]" appears
    // as written instead of turning the text bold.
    EXPECT_EQ(listing->itemName->text(), w::EscapeSymbols("Attack [b]"));
    EXPECT_EQ(listing->itemMultiplier->text(), "5 x");
    // An id of -1 means neither perk nor bonus, and only then is the passed sprite name used.
    listing->SetRightSide(-1, false, "gold_s", "Gold", "100", colour);
    EXPECT_EQ(listing->itemIcon->spriteName(), "gold_s");
}

TEST_F(PromoPackTest, LimitsRibbonAndPacksLeft) {
    struct Case {
        const char* keys;
        bool oneTimeOnly;
        std::string available;
        bool ribbon;
        std::string packsLeft;  // empty: hidden
    };
    const std::string packsLeft =
        ScriptLocalization::Replace(ScriptLocalization::PromoPacksLeft(), "{LIMIT}", "2");
    // In the first two cases 5 - 3 = 2 packs are left. A showLeft of 2 displays that count, while
    // a showLeft of 1 keeps it hidden because 2 is still above it. With a limit of 0 the ribbon
    // depends on the config's one-time flag alone, though the text is set either way.
    const Case cases[] = {
        {R"("limit": 5, "timesPurchased": 3, "showLeft": 2)", false,
         ScriptLocalization::LimitedOfferPromoText(), true, packsLeft},
        {R"("limit": 5, "timesPurchased": 3, "showLeft": 1)", false,
         ScriptLocalization::LimitedOfferPromoText(), true, ""},
        {R"("limit": 1)", false, ScriptLocalization::OneTimeOnlyPromoText(), true, ""},
        {R"("limit": 0)", false, ScriptLocalization::OneTimeOnlyPromoText(), false, ""},
        {R"("limit": 0)", true, ScriptLocalization::OneTimeOnlyPromoText(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.oneTimeOnly ? " one time only" : ""));
        // Written for every case, with an empty object where nothing is configured, so that the
        // one-time flag of one case cannot carry over to another.
        assets["b7/config"] = TextAsset(
            "config", c.oneTimeOnly ? R"({"showOneTimeOnly": true})" : "{}");
        const UIPromoPack& view = RowView(Pack(c.keys));
        EXPECT_EQ(view.availableText->text(), c.available);
        EXPECT_EQ(Shown(view.ribbonDisplay), c.ribbon);
        EXPECT_EQ(Shown(view.packsLeftDisplay), !c.packsLeft.empty());
        if (!c.packsLeft.empty()) EXPECT_EQ(view.packsLeftText->text(), c.packsLeft);
    }
}

TEST_F(PromoPackTest, ASubscriptionWithDailyGoldShowsItsStripsAPromotionHidesThem) {
    const UIPromoPack& daily = RowView(Pack(R"("dailyRewards": {"gold": 100, "days": 30})"));
    // The expected header is assembled from the localized templates: 100 gold a day for 30 days,
    // hence the total of 3000, which is formatted as a number before it goes into the text.
    std::string first = ScriptLocalization::Replace(ScriptLocalization::SubscriptionPackTitle1(),
                                                    "{DAILY_GOLD}", "100");
    std::string second = ScriptLocalization::SubscriptionPackTitle2();
    second = ScriptLocalization::Replace(std::move(second), "{DAYS}", "30");
    second = ScriptLocalization::Replace(std::move(second), "{TOTAL_GOLD}",
                                         Utils::FormatNumber(3000));
    EXPECT_EQ(daily.contentHeaderText->text(), first + "\n" + second);
    EXPECT_EQ(daily.subscriptionHeaderText->text(), ScriptLocalization::SubscritionHeader());
    EXPECT_NE(daily.extraInfoText->text().find(Utils::FormatNumber(3000)), std::string::npos);
    // Both strips are always present; showing them means full height and alpha. Without daily
    // rewards they shrink to a height of 2 and become transparent, so checking for an inactive
    // object would tell nothing.
    for (const auto* strip : {daily.extraInfo.get(), daily.subscriptionHeader.get()}) {
        EXPECT_EQ(strip->height(), 35);
        EXPECT_FLOAT_EQ(strip->alpha(), 1.0f);
    }
    const UIPromoPack& plain = RowView(Pack(R"("gold": 700)"));
    EXPECT_EQ(plain.contentHeaderText->text(), plain.storeProduct->PackName);
    for (const auto* strip : {plain.extraInfo.get(), plain.subscriptionHeader.get()}) {
        EXPECT_EQ(strip->height(), 2);
        EXPECT_FLOAT_EQ(strip->alpha(), 0.0f);
    }
}

TEST_F(PromoPackTest, TheBonusOfTheConfigGivesWayToThePacksOwn) {
    struct Case {
        const char* config;
        const char* pack;
        std::string bonus;  // empty: hidden
    };
    const std::string items = "% " + ScriptLocalization::BonusItemsStore();
    // The pack decides first: its showBonus of false hides the bonus even though both sides name
    // an amount, and its true with an amount of 300 overrides a config that hides it. With no keys
    // in the pack, the config's amount is displayed unless it is empty or showBonus is false.
    const Case cases[] = {
        {R"({"bonusAmount": "50"})", "", "50" + items},
        {R"({"bonusAmount": "50", "showBonus": false})", "", ""},
        {R"({"bonusAmount": ""})", "", ""},
        {R"({"bonusAmount": "50", "showBonus": false})",
         R"("showBonus": true, "bonusAmount": "300")", "300" + items},
        {R"({"bonusAmount": "50"})", R"("showBonus": false, "bonusAmount": "300")", ""},
        // The pack's bonus shown without an amount leaves the config's decision.
        {R"({"bonusAmount": "50"})", R"("showBonus": true)", "50" + items},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " " + c.pack);
        assets["b7/config"] = TextAsset("config", c.config);
        const UIPromoPack& view = RowView(Pack(c.pack));
        EXPECT_EQ(Shown(view.bonusDisplay), !c.bonus.empty());
        if (!c.bonus.empty()) EXPECT_EQ(view.bonusText->text(), c.bonus);
    }
}

TEST_F(PromoPackTest, TheBundleBringsTheImageAndTheConfigWhenTheyAreOfTheirKind) {
    const std::string language = engine::LocalizationManager::Instance().CurrentLanguage();
    const std::vector<std::uint8_t> png = PngBytes(64, 32);
    assets["b7/image"] = std::make_shared<engine::Asset>(
        engine::Asset{"image", "Texture2D", png});
    // The title is keyed by the language in use, so it is found. The description has an entry for
    // another language only, which must leave the label empty rather than fall back to that text.
    assets["b7/config"] = TextAsset("config", R"({"titleTextColor": [255, 0, 0, 255],
        "specialTitle": [{"key": ")" + language + R"(", "value": "Spring [b]deal"}],
        "specialTitleDescription": [{"key": "Elsewhere", "value": "no"}]})");
    // The pack brings a title of its own, and the one from the bundle's config is expected to win
    // over it.
    UIPromoPack& view = RowView(Pack(R"("specialTitle": "Spring")"));
    ASSERT_NE(view.promoPackImage->texture(), nullptr);
    EXPECT_EQ(view.promoPackImage->texture()->width(), 64);
    EXPECT_EQ(view.titleText->text(), w::EscapeSymbols("Spring [b]deal"));
    EXPECT_EQ(view.descriptionText->text(), "");
    EXPECT_EQ(view.titleText->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(view.gameObject().name(), "Promo pack: b7");

    // A config of another kind, or one that does not read, leaves the view's own.
    for (const auto& config : {TextAsset("config", "{}", "Texture2D"), TextAsset("config", "]")}) {
        assets["b7/config"] = config;
        assets["b7/image"] = TextAsset("image", "not a picture");
        UIPromoPack& plain = RowView(Pack());
        EXPECT_EQ(plain.promoPackImage->texture(), nullptr);
        EXPECT_EQ(plain.titleText->color(), (engine::Color{1, 1, 1, 1}));
    }
}

TEST_F(PromoPackTest, TheFakeTimerPeriodReplacesThePacksEnd) {
    const std::string key = PromoPackTimer::Key("b7");
    const auto old = Utils::ServerNow() - std::chrono::minutes(90);
    // The stored start lies 90 minutes back and the period is 60, so it has run out. Showing the
    // pack has to begin a new period, which is why the countdown reads a full hour and not the
    // pack's own 30 seconds.
    engine::Preferences::SetString(key, Utils::FormatDateValue(old));
    auto pack = Pack(R"("timeLeft": 30, "endAt": "2030-01-01T10:00:30.000Z",
                       "fakeTimer": {"default": 60})");
    display.ShowPromoPack("b7", pack);
    Step(3);
    RunFor(0.1);
    EXPECT_TRUE(Shown(FullScreen().timerDisplay));
    EXPECT_EQ(FullScreen().timerText->text(), "01:00:00");
    // A new period started with the showing.
    const auto start = Utils::GetDateValue(engine::Preferences::GetString(key));
    ASSERT_TRUE(start);
    EXPECT_LE(Utils::ServerNow() - *start, std::chrono::seconds(1));
    // Forty seconds go beyond the 30 the pack itself has left, so it would have expired by now if
    // its own end still mattered.
    RunFor(40);
    EXPECT_TRUE(pack->IsAvailable());  // the pack's own end does not count
}

TEST_F(PromoPackTest, ACountdownThatEndsFullScreenClosesThePresenter) {
    auto pack = Pack(R"("timeLeft": 3, "endAt": "2030-01-01T10:00:03.000Z")");
    display.ShowPromoPack("b7", pack);
    Step(3);
    RunFor(0.1);
    EXPECT_TRUE(FullScreen().buyPackButton->gameObject().activeSelf());
    EXPECT_EQ(FullScreen().timerText->text(), "00:03");
    // Runs past the three seconds of the countdown. Its end makes the pack unavailable, hides the
    // buy button and closes the presenter without a click; the view itself goes inactive a little
    // later, after the fade.
    RunFor(3.5);
    EXPECT_FALSE(display.IsPromoVisible);
    EXPECT_FALSE(pack->IsAvailable());
    EXPECT_FALSE(FullScreen().buyPackButton->gameObject().activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(FullScreen().gameObject().activeSelf());
}

TEST_F(PromoPackTest, MoreOpensThePacksDetailsInTheStore) {
    auto pack = Pack(R"("gold": 500)");
    // Opened beforehand so that the click has a window to close; otherwise the check that it is
    // inactive would prove nothing.
    hub->uiWindows->dailyRewardsModal->gameObject().SetActive(true);
    display.ShowPromoPack("b7", pack);
    Step(3);
    FullScreen().showMoreButton->Click();
    Step(3);
    EXPECT_FALSE(display.IsPromoVisible);
    EXPECT_FALSE(hub->uiWindows->dailyRewardsModal->gameObject().activeSelf());
    // The store opens straight on the details window.
    EXPECT_TRUE(store.productDetails->gameObject().activeInHierarchy());
    EXPECT_EQ(store.productDetails->selectedProduct, pack);
    EXPECT_EQ(store.productDetails->title->text(), pack->PackName);
}

}  // namespace
}  // namespace zolt::test
