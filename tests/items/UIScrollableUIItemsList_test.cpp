// The scrollable item list: which entries get rows, and how a refresh changes the grid: the row
// of a used-up item removed alone, rows refilled in place, a full rebuild (keeping the scroll
// position when the count stayed), the store's bookmark item hidden once the capacity is full,
// and the rows' names.
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "items/Item.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemsHandler.h"
#include "items/ItemsHooks.h"
#include "items/UIItem.h"
#include "items/UIScrollableUIItemsList.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

class TitledItem : public Item {
public:
    std::string GetTitle() const override { return "Item " + Id; }
};

class UIScrollableUIItemsListTest : public PushTest {
protected:
    UIScrollableUIItemsListTest() {
        GameObject& root = GameObject::Create("List");
        root.AddComponent<w::Widget>()->SetWidth(800);
        GameObject& scroll = root.AddChild("Scroll View");
        scroll.AddComponent<w::Panel>();
        auto* view = scroll.AddComponent<w::ScrollView>();
        view->SetMovement(w::Movement::Vertical);
        auto* grid = scroll.AddChild("Grid").AddComponent<w::Grid>();
        grid->SetArrangement(w::Arrangement::Vertical);
        list = root.AddComponent<UIScrollableUIItemsList>();
        list->grid = grid;
        list->scrollView = view;
        list->myItemPrefab = &ItemRowTemplates::MyItemRow;
        list->storeItemPrefab = &ItemRowTemplates::StoreItemRow;
    }
    ~UIScrollableUIItemsListTest() override { ItemsHooks::Reset(); }

    static std::shared_ptr<Item> Entry(std::string id, ItemKind kind, int amount = 3) {
        auto item = std::make_shared<TitledItem>();
        item->Id = std::move(id);
        item->ItemKind = kind;
        item->Amount = amount;
        return item;
    }
    static std::shared_ptr<Item> Owned(std::string id, int amount = 3) {
        return Entry(std::move(id), ItemKind::MyItem, amount);
    }
    static std::shared_ptr<Item> Store(std::string id) {
        return Entry(std::move(id), ItemKind::StoreItem, 0);
    }
    // The grid's rows in child order: the row objects and their items' ids.
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> rows;
        GameObject& grid = list->grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) rows.push_back(grid.GetChild(i));
        return rows;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (GameObject* row : Rows()) {
            UIItem* item = row->GetComponent<UIItem>();
            ids.push_back(item && item->Item ? item->Item->Id : "?");
        }
        return ids;
    }
    engine::Vector3 ScrollPosition() const {
        return list->scrollView->gameObject().transform().localPosition();
    }
    void ScrollTo(float y) { list->scrollView->MoveRelative({0, y - ScrollPosition().y, 0}); }

    UIScrollableUIItemsList* list = nullptr;
};

TEST_F(UIScrollableUIItemsListTest, TheLastUnitUsedRemovesJustItsRowAndRefillsTheOthersInPlace) {
    list->DisplayContent({Owned("1", 1), Owned("2"), Owned("0", 0), Store("3")}, false);
    ASSERT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3"}));  // no row for none owned
    const std::vector<GameObject*> before = Rows();
    ScrollTo(240);

    // The push took item 1 out of the list and lowered item 2.
    const auto lowered = Owned("2", 2);
    list->DisplayContent({lowered, Store("3")}, false);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Rows(), (std::vector<GameObject*>{before[1], before[2]}));
    EXPECT_EQ(Rows()[0]->GetComponent<UIItem>()->Item, lowered);
    EXPECT_FLOAT_EQ(ScrollPosition().y, 240);
}

TEST_F(UIScrollableUIItemsListTest, AMismatchRebuildsAndTheScrollStaysWhenTheCountDid) {
    list->DisplayContent({Owned("1"), Owned("2"), Store("3")}, false);
    const std::vector<GameObject*> first = Rows();
    ScrollTo(180);

    // The same count with one id replaced: rebuilt, scrolled back to where it was.
    list->DisplayContent({Owned("1"), Owned("4"), Store("3")}, false);
    Step();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "4", "3"}));
    EXPECT_NE(Rows()[0], first[0]);
    EXPECT_FLOAT_EQ(ScrollPosition().y, 180);

    // The same id turned from owned to store: rebuilt, from the store row's template.
    const std::vector<GameObject*> second = Rows();
    list->DisplayContent({Owned("1"), Store("4"), Store("3")}, false);
    Step();
    ASSERT_EQ(Ids(), (std::vector<std::string>{"1", "4", "3"}));
    EXPECT_NE(Rows()[1], second[1]);
    EXPECT_EQ(Rows()[1]->GetComponent<UIItem>()->Item->ItemKind, ItemKind::StoreItem);
    EXPECT_NE(Rows()[1]->GetComponent<UIItem>()->purchaseButton.get(), nullptr);

    // An owned row whose item is not used up (more than one left) and has gone: rebuilt.
    list->DisplayContent({Owned("1"), Store("4")}, false);
    Step();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "4"}));
}

TEST_F(UIScrollableUIItemsListTest, APlainItemsRowShowsNoBlankSpecialTextAndItsUseButtonSaysSo) {
    list->DisplayContent({Owned("1"), Store("2")}, false);
    Step();
    ASSERT_EQ(Rows().size(), 2u);
    for (GameObject* row : Rows()) {
        SCOPED_TRACE(row->name());
        const UIItem& item = *row->GetComponent<UIItem>();
        EXPECT_FALSE(item.specialLabel->gameObject().activeSelf());
        EXPECT_FALSE(item.specialLabelBig->gameObject().activeSelf());
        EXPECT_EQ(item.useButton->gameObject().GetComponentInChildren<w::Label>(
                      engine::Inactive::Include)->text(),
                  ScriptLocalization::Use());
    }
    // The store row's buy button is captioned by its price alone.
    const UIItem& store = *Rows()[1]->GetComponent<UIItem>();
    EXPECT_EQ(store.purchaseButton->gameObject().GetComponentsInChildren<w::Label>().size(), 1u);
}

TEST_F(UIScrollableUIItemsListTest, RowsAreNamedByTitleExceptTreasuresAndNothingShowsNoRows) {
    list->DisplayContent({}, false);
    EXPECT_TRUE(Rows().empty());
    auto chest = Owned("8");
    chest->ItemCategory = ItemsHandler::ItemCategory::Tresure;
    list->DisplayContent({Owned("7"), chest}, false);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0]->name(), "Item 7");
    EXPECT_EQ(Rows()[1]->name(), "My Item");
    EXPECT_EQ(list->grid->gameObject().FindDescendant("Item 8"), nullptr);
}

TEST_F(UIScrollableUIItemsListTest, TheStoreSideHidesTheBookmarkItemOnceTheCapacityIsFull) {
    Game& game = Game::Instance();
    game.Items->ItemDetails(SharedJson(R"({"50": {"category": "bookmarkSlots", "amount": 5}})"));
    game.Items->PlayerItems = ParseJson(R"({"50": 1})");
    const auto bookmark = ItemsHandler::GetInitItem(ParseJson(R"({"category": "bookmarkSlots", "amount": 5})"));
    bookmark->Id = "51";
    bookmark->ItemKind = ItemKind::StoreItem;
    struct Case {
        std::uint32_t capacity;
        bool storeSide;
        bool listed;
    };
    for (const Case c : {Case{45, true, false}, Case{40, true, true}, Case{45, false, true}}) {
        SCOPED_TRACE(c.capacity);
        game.BookmarksCapacity = c.capacity;
        ItemsHooks::IsItemsStoreSideShown = [c] { return c.storeSide; };
        list->ClearWindow();
        list->DisplayContent({bookmark, Store("3")}, true);
        const std::vector<std::string> listed{"51", "3"}, hidden{"3"};
        EXPECT_EQ(Ids(), c.listed ? listed : hidden);
    }
    game.BookmarksCapacity = 0;
}

}  // namespace
}  // namespace zolt::test
