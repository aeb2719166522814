// The items window: the store's bookmark item once the capacity is full, the use buttons of the
// owned rows, the no-items notice, the reload of the tab shown (and of none while closed), and a
// scroll to an item that centres its row and punches it.
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Toggle.h"
#include "items/Item.h"
#include "items/ItemsHooks.h"
#include "items/UIItem.h"
#include "items/UIItems.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

// A bookmark-slot item, a food item, a general speed-up and five resource items of rising units.
constexpr std::string_view kCatalogue = R"({
    "1": {"category": "bookmarkSlots", "quantity": 5},
    "2": {"category": "resources", "resourceType": 4, "quantity": 1000},
    "3": {"category": "speedUp", "seconds": 300},
    "4": {"category": "resources", "resourceType": 4, "quantity": 5000},
    "5": {"category": "resources", "resourceType": 1, "quantity": 100},
    "6": {"category": "resources", "resourceType": 2, "quantity": 200},
    "7": {"category": "resources", "resourceType": 3, "quantity": 300},
    "8": {"category": "resources", "resourceType": 5, "quantity": 400}})";

class ItemsWindowTest : public PushTest {
protected:
    ItemsWindowTest() {
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(kCatalogue));
        game.Items->StoreItems(
            SharedJson(R"({"1": 100, "2": 10, "3": 20, "4": 30, "5": 5, "6": 6, "7": 7, "8": 8})"));
        game.Items->PlayerItems = ParseJson(R"({"1": 1, "2": 2, "3": 4})");
        game.BookmarksCapacity = 45;
    }
    ~ItemsWindowTest() override { Game::Instance().BookmarksCapacity = 0; }

    UIItems& Window() { return *UIItems::instance; }
    UIItemsTabContent& Tab(const ItemsSideTabs* side, int index) {
        return *Window().TabLists(side)[static_cast<std::size_t>(index)];
    }
    static void Press(engine::widgets::Toggle* toggle) {
        toggle->OnClick(engine::widgets::PointerEvent{});
    }
    void OpenStore(std::string scrollTo = {}) {
        Window().OpenStoreSide(std::move(scrollTo));
        Step(4);
    }
    // The player's side, on the tab of that index.
    void OpenMine(int tab) {
        OpenStore();
        Press(Window().myItemsToggle.get());
        const MyItems& side = *Window().myItems;
        const std::array<engine::widgets::Toggle*, 5> buttons{
            side.specialItemsButton.get(), side.resourceItemsButton.get(),
            side.speedUpItemsButton.get(), side.warItemsButton.get(),
            side.treasureItemsButton.get()};
        Press(buttons[static_cast<std::size_t>(tab)]);
        Step(3);
    }
    // The item ids of a tab's rows, in order.
    static std::vector<std::string> Ids(UIItemsTabContent& tab) {
        std::vector<std::string> ids;
        GameObject& grid = tab.grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (auto* row = grid.GetChild(i)->GetComponent<UIItem>(); row && row->Item)
                ids.push_back(row->Item->Id);
        return ids;
    }
    static UIItem& FirstRow(UIItemsTabContent& tab) {
        return *tab.grid->gameObject().GetChild(0)->GetComponent<UIItem>();
    }
};

TEST_F(ItemsWindowTest, TheStoreDropsTheBookmarkItemOnceTheCapacityIsFullTheInventoryKeepsIt) {
    OpenStore();
    EXPECT_TRUE(Window().StoreSideShown());
    EXPECT_TRUE(ItemsHooks::IsItemsStoreSideShown());
    UIItemsTabContent& storeSpecial = Tab(Window().storeItems.get(), 0);
    EXPECT_TRUE(storeSpecial.gameObject().activeInHierarchy());
    // 45 / 5 + 1 owned = 10 slots: the bookmark item is not offered, and the tab is empty.
    EXPECT_TRUE(Ids(storeSpecial).empty());
    EXPECT_TRUE(storeSpecial.noItemsContainer->activeSelf());

    OpenMine(0);
    EXPECT_FALSE(Window().StoreSideShown());
    UIItemsTabContent& mine = Tab(Window().myItems.get(), 0);
    EXPECT_EQ(Ids(mine), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(mine.noItemsContainer->activeSelf());

    // One slot less and the store offers it again.
    Game::Instance().BookmarksCapacity = 40;
    OpenStore();
    EXPECT_EQ(Ids(storeSpecial), (std::vector<std::string>{"1"}));
}

TEST_F(ItemsWindowTest, AnOwnedSpeedUpHasNoUseButtonAnOwnedResourceHasOne) {
    OpenMine(2);
    UIItemsTabContent& speedUps = Tab(Window().myItems.get(), 2);
    ASSERT_EQ(Ids(speedUps), (std::vector<std::string>{"3"}));
    EXPECT_FALSE(FirstRow(speedUps).useButton->gameObject().activeSelf());

    OpenMine(1);
    UIItemsTabContent& resources = Tab(Window().myItems.get(), 1);
    ASSERT_EQ(Ids(resources), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(FirstRow(resources).useButton->gameObject().activeSelf());
    // The store's rows buy into the inventory, by order index, then unit size.
    OpenStore();
    Press(Window().storeItems->resourceItemsButton.get());
    Step(3);
    UIItemsTabContent& store = Tab(Window().storeItems.get(), 1);
    GameObject& grid = store.grid->gameObject();
    ASSERT_EQ(grid.childCount(), 6u);
    for (std::size_t i = 1; i < grid.childCount(); ++i) {
        const Item& before = *grid.GetChild(i - 1)->GetComponent<UIItem>()->Item;
        const Item& after = *grid.GetChild(i)->GetComponent<UIItem>()->Item;
        EXPECT_LE(std::pair(before.OrderIndex, before.Quantity),
                  std::pair(after.OrderIndex, after.Quantity));
        EXPECT_EQ(after.ItemKind, ItemKind::StoreItem);
    }
}

TEST_F(ItemsWindowTest, ReloadRefreshesTheTabShownAndNothingWhileTheWindowIsClosed) {
    OpenMine(1);
    UIItemsTabContent& resources = Tab(Window().myItems.get(), 1);
    ASSERT_EQ(Ids(resources), (std::vector<std::string>{"2"}));

    Game::Instance().Items->RefreshOwnedItem("4", 1);
    ItemsHooks::ReloadItemsTab();
    Step(2);
    EXPECT_EQ(Ids(resources), (std::vector<std::string>{"2", "4"}));

    UIWindow::GoBack();
    Step(2);
    ASSERT_FALSE(resources.gameObject().activeInHierarchy());
    Game::Instance().Items->RefreshOwnedItem("2", 0);
    ItemsHooks::ReloadItemsTab();
    Step(2);
    EXPECT_EQ(Ids(resources), (std::vector<std::string>{"2", "4"}));
}

TEST_F(ItemsWindowTest, AScrollToAnItemCentresItsRowAndPunchesItThreeTimes) {
    // Many special rows: the bookmark item last.
    std::string catalogue = R"({"1": {"category": "bookmarkSlots", "quantity": 5})";
    std::string store = R"({"1": 100)";
    for (int id = 10; id < 30; ++id) {
        catalogue += ", \"" + std::to_string(id) + R"(": {"category": "upgradeScroll"})";
        store += ", \"" + std::to_string(id) + "\": 5";
    }
    Game::Instance().Items->ItemDetails(SharedJson(catalogue + "}"));
    Game::Instance().Items->StoreItems(SharedJson(store + "}"));
    Game::Instance().BookmarksCapacity = 0;
    const std::string title = Game::Instance().Items->GetItem("1")->GetTitle();

    OpenStore(title);
    UIItemsTabContent& special = Tab(Window().storeItems.get(), 0);
    GameObject* row = special.grid->gameObject().Find(title);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(special.centerOnChild->centeredObject(), row);
    EXPECT_FALSE(special.centerOnChild->enabled());
    EXPECT_TRUE(special.itemToScroll.empty());

    // After a second the row's scale shakes in each of three passes, then rests at 1.
    const auto shaken = [row] { return std::abs(row->transform().localScale().x - 1) > 1e-4f; };
    RunFor(0.9);
    EXPECT_FALSE(shaken());
    for (double at : {0.35, 1.0, 1.0}) {
        RunFor(at);
        EXPECT_TRUE(shaken()) << at;
    }
    RunFor(1.0);
    EXPECT_FALSE(shaken());
}

}  // namespace
}  // namespace zolt::test
