// The items window and the boosts views against the real Pomelo test server (tests/server): an
// item used from the player's special tab reloads that tab once, on its items push; a boost item
// used from the show-items window shows its boost on the boosts button and in the boosts menu,
// counting down.
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Toggle.h"
#include "items/Booster.h"
#include "items/Item.h"
#include "items/ItemsHooks.h"
#include "items/UIBoostMenu.h"
#include "items/UIBoostsButton.h"
#include "items/UIItem.h"
#include "items/UIItems.h"
#include "items/UIShowItems.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;

// Two tests use an item by clicking its row's button, then wait with Step until the server's
// answers have reached both the game state and the views. Each one connects first, finds its row
// with RowOf, and checks the body of the request sent as well as what changed afterwards. A wait
// always carries its own condition, so the tests do not depend on how many steps the server needs.
// Rows are looked up afresh after the server has answered, because a reload may have replaced
// them.
class ItemsWindowPomeloServer : public GameServerTest {
protected:
    // The row of an item id below a list's grid (owned or from the store); null when none.
    static UIItem* RowOf(UIScrollableUIItemsList& list, std::string_view id, ItemKind kind) {
        // Inactive rows are skipped, so a row that is merely hidden counts as absent. The kind is
        // compared too, because an owned item and its store offer can share one id.
        for (UIItem* row :
             list.grid->gameObject().GetComponentsInChildren<UIItem>(engine::Inactive::Exclude))
            if (row->Item && row->Item->Id == id && row->Item->ItemKind == kind) return row;
        return nullptr;
    }
    bool Running(std::string_view name) const {
        // An empty entry in the list is passed over rather than dereferenced.
        return std::any_of(game.ActiveBoosts.begin(), game.ActiveBoosts.end(),
                           [&](const auto& b) { return b && b->BoosterName == name; });
    }
};

TEST_F(ItemsWindowPomeloServer, AnItemUsedFromTheOwnedSpecialTabReloadsThatTabOnceOnItsPush) {
    Connect();
    // The account must own exactly one: using it then brings the count to 0, which is what makes
    // the row disappear.
    ASSERT_EQ(game.Items->GetItemsNoOwned("4004"), 1);
    int reloads = 0;
    const auto reload = ItemsHooks::ReloadItemsTab;
    ASSERT_TRUE(reload);
    // The wrapper counts and then calls the saved hook, so the tab still reloads for real while it
    // is being counted.
    ItemsHooks::ReloadItemsTab = [&] {
        ++reloads;
        reload();
    };

    UIItems& window = *UIItems::instance;
    window.OpenStoreSide();
    ASSERT_TRUE(Step([&] { return window.gameObject().activeInHierarchy(); }));
    window.myItemsToggle->OnClick(engine::widgets::PointerEvent{});
    ASSERT_FALSE(window.StoreSideShown());
    UIItemsTabContent& special = *window.TabLists(window.myItems.get())[0];
    // RowOf would find nothing in a tab whose content has not been loaded yet.
    ASSERT_TRUE(Step([&] { return special.isContentLoaded; }));
    UIItem* row = RowOf(special, "4004", ItemKind::MyItem);
    ASSERT_NE(row, nullptr);

    row->useButton->Click();
    // The count is compared with 1 rather than tested for being above 0, so a second reload
    // arriving before the UI unblocks fails this wait.
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && reloads == 1; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"4004","amount":1})");
    EXPECT_EQ(game.Items->GetItemsNoOwned("4004"), 0);
    ASSERT_TRUE(Step([&] { return RowOf(special, "4004", ItemKind::MyItem) == nullptr; }));
    // Another owned item is still listed, so the tab was refilled and not just emptied.
    EXPECT_NE(RowOf(special, "1300", ItemKind::MyItem), nullptr);
    // Checked again after the extra steps above, to catch a late second reload.
    EXPECT_EQ(reloads, 1);
    ItemsHooks::ReloadItemsTab = reload;
}

TEST_F(ItemsWindowPomeloServer, ABoostUsedFromTheShowItemsWindowShowsOnTheButtonAndInTheMenu) {
    Connect();
    // If the boost already ran, the wait after the click could pass without the purchase having
    // done anything.
    ASSERT_FALSE(Running("lordXpBooster"));
    const std::uint32_t gold = game.GoldAmount;

    UIShowItems& show = *UIHooks::Hub()->uiScripts->uiShowItems;
    show.ShowBoostItems("lordXpBooster");
    ASSERT_TRUE(Step([&] { return RowOf(show, "6101", ItemKind::StoreItem) != nullptr; }));
    EXPECT_NE(RowOf(show, "6100", ItemKind::StoreItem), nullptr);
    RowOf(show, "6101", ItemKind::StoreItem)->purchaseButton->Click();
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked && Running("lordXpBooster"); }));
    // Buying from a store row is a single use request with spendGold set; the owned item's request
    // in the test above has no such field.
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"6101","amount":1,"spendGold":true})");
    // The gold has a wait of its own, so it need not change in the same step as the boost.
    ASSERT_TRUE(Step([&] { return game.GoldAmount == gold - 240; }));

    // The button's next check takes it in.
    UIBoostsButton& button = *UIHooks::Hub()->uiScripts->boostsButton;
    ASSERT_TRUE(Step([&] {
        return std::any_of(button.visibleBoosts.begin(), button.visibleBoosts.end(),
                           [](const auto& b) { return b->BoosterName == "lordXpBooster"; });
    }));

    // The menu's row runs, green, and counts down by itself.
    button.gameObject().GetComponent<engine::widgets::Button>()->Click();
    UIBoostMenu* menu =
        UIHooks::Hub()->uiWindows->boostsWindow->gameObject().GetComponentInChildren<UIBoostMenu>();
    ASSERT_NE(menu, nullptr);
    UIBoostMenuItem* row = nullptr;
    ASSERT_TRUE(Step([&] {
        // Inactive rows are searched as well, so the label decides: a row is taken only once its
        // text is neither empty nor the inactive notice.
        for (UIBoostMenuItem* r :
             menu->table->gameObject().GetComponentsInChildren<UIBoostMenuItem>(
                 engine::Inactive::Include))
            if (r->typeName == "lordXpBooster" && !r->boostTimeLeftLabel->text().empty() &&
                r->boostTimeLeftLabel->text() != ScriptLocalization::BoostInactive())
                row = r;
        return row != nullptr;
    }));
    EXPECT_TRUE(row->activesContainer->activeSelf());
    EXPECT_EQ(row->timeLeftBackgorund->color(), row->greenColor);
    EXPECT_EQ(row->boostBonus->text(), "25%");
    const std::string first = row->boostTimeLeftLabel->text();
    // rfind from position 0 is a prefix test. The seconds are left out because they depend on how
    // long the steps took; 07:59 means less than a minute of eight hours has passed.
    EXPECT_EQ(first.rfind(ScriptLocalization::TimeLeft() + ": 07:59:", 0), 0u) << first;
    ASSERT_TRUE(Step([&] { return row->boostTimeLeftLabel->text() != first; }));
}

}  // namespace
}  // namespace zolt::test
