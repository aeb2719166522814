// The alliance store without a server: what each row shows by its kind (time holder, scheme,
// price colour, maximum), which rows the bookmark capacity leaves out, the purchase that never
// reached the server, and the store's own buy overlay.
#include "alliance/UIAllianceStore.h"
#include "alliance/UIAllianceStoreBuyOverlay.h"
#include "alliance/UIAllianceStoreItem.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/UIMoreItemsSlider.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Color;

// Opens the alliance store with no server behind it and compares its rows and overlays with the
// game state set beforehand. The fixture loads the item table below, a test sets points and
// bookmark capacities on the shared Game, and opening the window builds the rows from them. Rows
// keep the values they were built with, so a test that changes the state has to reopen the store
// before reading them. Purchases run up to the request that cannot be sent; this constant is the
// log line that marks that point.
constexpr std::string_view kNotSent = "Request to city.storeItemsHandler.purchaseItem not sent";

// The first table defines the items, the second lists what the store sells and at what price.
// Every price is 1000, so the number the points can buy is simply the points divided by 1000.
constexpr const char* kConfig = R"({
    "gameItems": {
        "s60": {"category": "speedUp", "seconds": 3600},
        "s120": {"category": "speedUp", "seconds": 7200},
        "s2d": {"category": "speedUp", "seconds": 172800},
        "boost": {"category": "constructionSpeedBooster", "seconds": 3600, "bonusValue": 25},
        "boost0": {"category": "constructionSpeedBooster", "seconds": 3600},
        "recall": {"category": "marchRecall"},
        "tele": {"category": "teleport", "type": "advanced"},
        "gold": {"category": "gold", "amount": 10},
        "food": {"category": "resources", "type": 4, "amount": 1000},
        "slots": {"category": "bookmarkSlots", "amount": 5},
        "stamina": {"category": "heroStamina", "amount": 500}
    },
    "allianceStoreItems": {"s60": 1000, "s120": 1000, "s2d": 1000, "boost": 1000, "boost0": 1000,
                           "recall": 1000,
                           "tele": 1000, "gold": 1000, "food": 1000, "slots": 1000,
                           "stamina": 1000}
})";

class AllianceStoreTest : public PushTest {
protected:
    AllianceStoreTest() { GameManager::LoadDataFromConfig(SharedJson(kConfig)); }
    // Game is a single shared instance, so points, capacities and configuration would otherwise
    // carry over into the next test, as would the window history.
    ~AllianceStoreTest() override {
        Game& game = Game::Instance();
        game.AlliancePoints = 0;
        game.BookmarksCapacity = game.MaxBookmarksCapacity = 0;
        game.Configuration = {};
        UIWindow::ClearHistory();
    }
    UIAllianceStore& Store() {
        return *hub->uiWindows->allianceStore->gameObject().GetComponent<UIAllianceStore>();
    }
    // The steps after activation let the window build its rows before a test looks at them.
    void Open() {
        Store().gameObject().SetActive(true);
        Step(2);
    }
    // Switching the store off, stepping once and switching it on again makes it build its rows
    // from the current Game.
    void Reopen() {
        Store().gameObject().SetActive(false);
        Step();
        Open();
    }
    // Null means that the store does not list the item, which the bookmark test expects in some
    // cases. The pointer is borrowed from the store's rows, so fetch it again after a rebuild.
    UIAllianceStoreItem* Row(std::string_view id) {
        for (const auto& row : Store().rows)
            if (row && row->item && row->item->Id == id) return row.get();
        return nullptr;
    }
    // Reads the grid's children and not the rows vector, so the result is the order in which the
    // window lays them out.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (engine::GameObject* o : Store().grid->GetChildList()) out.push_back(o->name());
        return out;
    }
    static Color First(const UIAllianceStoreItem& row) {
        return row.itemStyle.firstBackground->color();
    }
};

TEST_F(AllianceStoreTest, EachKindShowsItsTimeSchemeAndMaximum) {
    // 5500 points at 1000 each buy 5, with 500 left over.
    Game::Instance().AlliancePoints = 5500;
    Open();
    // The expected colours come from the defaults of this type, so the test checks which scheme a
    // row picks and not the colour values themselves.
    const UIAllianceStoreItemColors c;
    struct Case {
        const char* id;
        const char* time;  // empty: the holder hidden
        UIAllianceStoreItemColors::Scheme scheme;
    };
    // The time is shown in the largest fitting unit, and the scheme follows the unit: 3600 seconds
    // are 60 minutes in blue, 7200 are 2 hours in green, 172800 are 2 days in orange. A booster
    // shows its bonus, 25, instead of its seconds, and without a bonus the holder is hidden even
    // though the item has a duration.
    const Case cases[] = {
        {"s60", "60", c.blue},     {"s120", "2", c.green}, {"s2d", "2", c.orange},
        {"boost", "25", c.blue},   {"boost0", "", c.blue}, {"recall", "", c.purple},
        {"tele", "", c.purple},    {"gold", "", c.green},  {"food", "", c.green},
        {"stamina", "", c.orange},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        UIAllianceStoreItem* row = Row(k.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->timeHolder->activeSelf(), *k.time != '\0');
        if (*k.time) EXPECT_EQ(row->timeLabel->text(), k.time);
        EXPECT_EQ(First(*row), k.scheme[0]);
        EXPECT_EQ(row->itemStyle.secondBackground->color(), k.scheme[1]);
        EXPECT_EQ(row->itemStyle.secondLight->color(), k.scheme[2]);
        EXPECT_EQ(row->priceLabel->text(), "1,000");
        EXPECT_EQ(row->priceLabel->color(), row->defaultPriceColor);
        EXPECT_EQ(row->maxAmount, 5u);
        EXPECT_FALSE(row->noneAvailable);
    }
    EXPECT_EQ(Store().alliancePointsLabel->text(),
              ScriptLocalization::AlliancePoints() + ": [b]5,500[/b]");
    // The grid keeps the kinds together in name order.
    const auto names = Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // All three speed-ups share one object name, whatever their duration; the name comes from the
    // kind and not from the item id.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ItemSpeedUp"), 3);

    // A points push redraws the label only: the rows keep their build.
    Game::Instance().AlliancePoints = 100;
    // Raised by hand in place of a server push.
    GameManager::UpdateAlliancePoints.Raise();
    EXPECT_EQ(Store().alliancePointsLabel->text(),
              ScriptLocalization::AlliancePoints() + ": [b]100[/b]");
    // 100 points would buy none, yet the row still says 5 from its build at 5500 points.
    EXPECT_EQ(Row("s60")->maxAmount, 5u);
}

TEST_F(AllianceStoreTest, WithoutPointsEveryPriceIsRedAndOnlyBookmarkSlotsHaveAMaximum) {
    Game& game = Game::Instance();
    // 50 - 40 leaves room for 10 slots, which is 2 items of 5 slots each.
    game.MaxBookmarksCapacity = 50;
    game.BookmarksCapacity = 40;
    // 0 is the empty case and 999 is one point short of the price.
    for (const std::int32_t points : {0, 999}) {
        SCOPED_TRACE(points);
        game.AlliancePoints = points;
        Reopen();
        ASSERT_EQ(Store().rows.size(), 11u);
        for (const auto& row : Store().rows) {
            SCOPED_TRACE(row->item->Id);
            EXPECT_EQ(row->priceLabel->color(), (Color{1, 0, 0, 1}));
            // This holds for the bookmark slots too, although their maximum is 2, so the flag
            // cannot be worked out from a maximum of 0.
            EXPECT_TRUE(row->noneAvailable);
            EXPECT_EQ(row->maxAmount, row->item->Id == "slots" ? 2u : 0u);
        }
    }
}

TEST_F(AllianceStoreTest, BookmarkSlotsLeaveOnceTheCapacityCannotGrowAndTheirMaximumNeverWraps) {
    Game& game = Game::Instance();
    // Enough for 100 items, so in these cases the capacity sets the maximum and not the points.
    game.AlliancePoints = 100000;
    struct Case {
        const char* name;
        std::uint32_t capacity, maximum;
        int owned;
        bool listed;
        std::uint32_t max;
    };
    // The maximum is the free room divided by 5, less the items already owned: 10 of 50 leaves 40,
    // or 8 items, and 5 owned make it 3. The row goes when capacity and owned slots together
    // exactly reach the maximum, as in 45 + 5 = 50. When they pass it, as in 10 + 15 against 20,
    // the row stays with a maximum of 0.
    const Case cases[] = {
        {"45 of 50", 45, 50, 0, true, 1},
        {"45 and one owned", 45, 50, 1, false, 0},
        {"50 of 50", 50, 50, 0, false, 0},
        // A capacity above the maximum (from outside): a maximum of 0, not a wrapped count.
        {"above the maximum", 40, 30, 0, true, 0},
        {"owned beyond the free room", 10, 20, 3, true, 0},
        {"room for three", 10, 50, 5, true, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        game.BookmarksCapacity = k.capacity;
        game.MaxBookmarksCapacity = k.maximum;
        // The doubled braces are fmt's escape for single ones, so one owned item gives {"slots":
        // 1}.
        game.Items->PlayerItems = ParseJson(fmt::format(R"({{"slots": {}}})", k.owned));
        // Owning none is tested as a missing key, not as a stored 0.
        if (k.owned == 0) game.Items->PlayerItems = engine::Json::Object();
        Reopen();
        UIAllianceStoreItem* row = Row("slots");
        ASSERT_EQ(row != nullptr, k.listed);
        if (row) EXPECT_EQ(row->maxAmount, k.max);
    }
    // The fixture's destructor does not touch PlayerItems, so the test empties them itself.
    game.Items->PlayerItems = engine::Json::Object();
}

TEST_F(AllianceStoreTest, APurchaseThatNeverReachedTheServerShowsTheErrorAndRebuildsNothing) {
    Game::Instance().AlliancePoints = 5000;
    Open();
    UIAllianceStoreItem* row = Row("stamina");
    ASSERT_NE(row, nullptr);
    // The row's button opens the shared overlay for at most what the points buy.
    row->button->onClick.Invoke();
    UIBuyUseItemOverlay& overlay = *hub->uiScripts->uiBuyUserItemOverlay;
    ASSERT_TRUE(overlay.gameObject().activeSelf());
    EXPECT_EQ(overlay.moreItemsSlider->maxValue, 5u);
    overlay.ToggleOverlay();

    // Amount 0 sends nothing.
    row->GetItemAllianceStore(0);
    Step(2);
    // Checked after two steps, so a request started late would be counted as well.
    EXPECT_EQ(log.Count(kNotSent), 0u);
    EXPECT_TRUE(toasts.empty());

    // A copy of the list of row pointers. Comparing it later compares identity, so rebuilt rows
    // differ even if they look the same.
    const auto before = Store().rows;
    row->GetItemAllianceStore(3);
    Step(3);
    EXPECT_EQ(log.Count(kNotSent), 1u);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_EQ(Store().rows, before);

    // Whatever other code the server gives counts as bought: the confirmation, then new rows.
    UIAllianceStoreItem::ShowPurchaseOutcome(418, *row->item, 3,
                                              engine::Ref<UIAllianceStore>(&Store()));
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].title, ScriptLocalization::ConfirmationGetItemTitle());
    EXPECT_EQ(toasts[1].icon, row->item->GetIconSpriteName());
    EXPECT_NE(toasts[1].text.find(row->item->GetTitle()), std::string::npos);
    // The new rows are there as soon as the call returns, with no step in between.
    EXPECT_NE(Store().rows, before);
}

TEST_F(AllianceStoreTest, TheStoresOwnOverlayKeepsTheAmountWithinThePoints) {
    Store().gameObject().SetActive(true);
    // The overlay is inactive until it is shown, so the search has to include inactive objects.
    auto* overlay = Store().gameObject().GetComponentInChildren<UIAllianceStoreBuyOverlay>(
        engine::Inactive::Include);
    ASSERT_NE(overlay, nullptr);
    Step();
    // Any item would do, since all cost 1000.
    const auto item = Game::Instance().Items->GetAllianceStoreItems().front();
    // Half the price of one: nothing can be bought, so the amount is 0 and the button is disabled.
    Game::Instance().AlliancePoints = 500;
    overlay->ShowBuyItemOverlay(item);
    Step();
    ASSERT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(overlay->getButton->isEnabled());
    EXPECT_EQ(overlay->amountInput->value(), "0");
    EXPECT_EQ(overlay->totalPriceLabel->text(), "0");
    EXPECT_EQ(overlay->unitPriceLabel->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(overlay->unitPriceLabel->fontStyle(), engine::widgets::FontStyle::Bold);
    // Hidden again so that the second showing starts from a closed overlay.
    overlay->gameObject().SetActive(false);

    Game::Instance().AlliancePoints = 3500;  // three at 1,000
    overlay->ShowBuyItemOverlay(item);
    Step();
    EXPECT_EQ(overlay->maxAmount, 3u);
    EXPECT_TRUE(overlay->getButton->isEnabled());
    // When at least one can be bought, the amount starts at 1 and not at 0.
    EXPECT_EQ(overlay->amountInput->value(), "1");
    EXPECT_EQ(overlay->unitPriceLabel->fontStyle(), engine::widgets::FontStyle::Normal);
    // More: half-way between 1 and 3 is 2; the total follows.
    overlay->More();
    EXPECT_EQ(overlay->amount, 2u);
    EXPECT_EQ(overlay->totalPriceLabel->text(), "2,000");
    struct Typed {
        const char* text;
        const char* shown;
    };
    // The maximum is 3 here. Text that is no number, and 0, fall back to 1, not to the 2 that More
    // had set; 9 is cut to 3. An empty field stays empty instead of being filled in.
    for (const Typed t : {Typed{"abc", "1"}, Typed{"0", "1"}, Typed{"9", "3"}, Typed{"2", "2"},
                          Typed{"", ""}}) {
        SCOPED_TRACE(t.text);
        overlay->amountInput->SetValue(t.text);
        EXPECT_EQ(overlay->amountInput->value(), t.shown);
    }
    overlay->amountInput->SetValue("3");
    overlay->SetSliderInput();
    // The amount equals the maximum of 3, so the slider stands at its far end, 1.0.
    EXPECT_FLOAT_EQ(overlay->slider->value(), 1.0f);
    EXPECT_EQ(overlay->amount, 3u);

    // Its purchase never reached the server: the error, and it stays open.
    overlay->GetItem();
    Step(3);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, ScriptLocalization::ActionNotCompleted());
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // The button is usable again after the failure, so the player can try the same purchase once
    // more.
    EXPECT_TRUE(overlay->getButton->isEnabled());
}

}  // namespace
}  // namespace zolt::test
