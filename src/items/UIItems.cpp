/*
 * Fills the tabs of the two-sided item window and switches it to the store on request. An enabled
 * tab derives its side and category from object names, gathers and sorts its entries at the end of
 * the frame and builds the rows; `isContentLoaded` then releases a pending scroll. Opening the
 * store flips the toggles first and passes the row name to the special tab before the panel is
 * shown, because a tab looks for that name when enabled and forgets it when disabled.
 */
#include "items/UIItems.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Tween.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "items/Item.h"
#include "items/ItemBookOfWarPack.h"
#include "items/ItemBookmark.h"
#include "items/ItemChangeName.h"
#include "items/ItemMarchSpeedUp.h"
#include "items/ItemRowTemplates.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemStamina.h"
#include "items/ItemsHandler.h"
#include "items/UISpeedUpItems.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <iterator>

namespace zolt {

namespace {

using engine::GameObject;
using Category = ItemsHandler::ItemCategory;

struct TabCategory {
    std::string_view name;
    Category category;
};

// The names must equal the tab objects' names, number and dot included; a tab object named
// otherwise finds no category and shows as empty.
constexpr TabCategory kTabs[] = {
    {"1. Special", Category::Special},   {"2. Resources", Category::Resource},
    {"3. Speed Ups", Category::Speedup}, {"4. War", Category::War},
    {"5. Treasures", Category::Tresure},
};

// Tests the dynamic type, so a class derived from `Kind` matches too.
template <typename Kind>
bool Is(const Item& item) {
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

}  // namespace

// --- a side

std::array<GameObject*, 5> ItemsSideTabs::Tabs() const {
    return {specialItems.get(), resourceItems.get(), speedUpItems.get(), warItems.get(),
            treasureItems.get()};
}

// --- a tab

std::optional<Category> UIItemsTabContent::CategoryOf(std::string_view tabName) {
    for (const TabCategory& tab : kTabs)
        if (tab.name == tabName) return tab.category;
    return std::nullopt;
}

std::vector<std::shared_ptr<Item>> UIItemsTabContent::EntriesFor(std::string_view tabName,
                                                                 ItemClass itemClass,
                                                                 bool storeSideShown) {
    const auto category = CategoryOf(tabName);
    if (!category) return {};
    const ItemsHandler& items = *Game::Instance().Items;
    auto entries = itemClass == ItemClass::Store ? items.GetStoreItems(*category)
                                                 : items.GetMyItems(*category);
    // Null entries go in this first pass, which lets the bookmark test and the sort below
    // dereference every entry.
    std::erase_if(entries, [](const auto& item) {
        return !item || Is<ItemBookOfWarPack>(*item) || Is<ItemStamina>(*item) ||
               Is<ItemChangeName>(*item);
    });
    if (storeSideShown && !ItemBookmark::CapacityCanGrow())
        std::erase_if(entries, [](const auto& item) { return Is<ItemBookmark>(*item); });
    // Entries of (order, quantity) (2, 50), (1, 900), (1, 100) come out as (1, 100), (1, 900), (2,
    // 50); full ties keep the order the handler gave.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a->OrderIndex != b->OrderIndex) return a->OrderIndex < b->OrderIndex;
        return a->Quantity < b->Quantity;
    });
    return entries;
}

// References already set are kept. The row templates fall back to the window's, so without a
// window instance an unset template stays unset.
void UIItemsTabContent::Awake() {
    if (!grid)
        grid =
            gameObject().GetComponentInChildren<engine::widgets::Grid>(engine::Inactive::Include);
    if (!scrollView) scrollView = gameObject().GetComponent<engine::widgets::ScrollView>();
    if (UIItems* window = UIItems::instance.get()) {
        if (!myItemPrefab) myItemPrefab = window->itemPrefab;
        if (!storeItemPrefab) storeItemPrefab = window->itemStorePrefab;
    }
}

// `isContentLoaded` is cleared before the refresh so that a scroll waits for the rows of this
// showing, not for those of an earlier one.
void UIItemsTabContent::OnEnable() {
    StartRoutine(CheckScroll());
    isContentLoaded = false;
    RefreshView();
    ResetScroll();
}

// A scroll request lasts for one showing at most: a name not yet taken up is dropped here.
void UIItemsTabContent::OnDisable() {
    itemToScroll.clear();
    if (centerOnChild) centerOnChild->SetEnabled(false);
}

void UIItemsTabContent::ResetScroll() {
    if (!scrollView) return;
    scrollView->SetDragAmount(0, 0, false);
    scrollView->ResetPosition();
}

// Side and category are read again on each refresh, so the tab follows its place in the hierarchy.
// Whether the store side shows is asked only after the wait, from the window's toggle and not from
// `itemClass`; without a window it counts as not shown.
engine::Routine UIItemsTabContent::IRefreshView() {
    const GameObject* parent = gameObject().parent();
    itemClass = parent && parent->name() == kMyItemsParent ? ItemClass::MyItems : ItemClass::Store;
    windowName = gameObject().name();
    co_await engine::EndOfFrame();
    const UIItems* window = UIItems::instance.get();
    const auto entries = EntriesFor(windowName, itemClass, window && window->StoreSideShown());
    if (entries.empty()) {
        ClearWindow();
        if (noItemsContainer) noItemsContainer->SetActive(true);
        co_return;
    }
    if (noItemsContainer) noItemsContainer->SetActive(false);
    DisplayContent(entries, /*foundNewItemKind=*/false);
    isContentLoaded = true;
    // The reset in `OnEnable` is made without waiting for these rows, so the position is reset
    // again now that they are filled in.
    ResetScroll();
}

void UIItemsTabContent::SetMyItem(Item& item, UIItem& row) {
    // Timers are sped up from the speed-up window, not from the inventory.
    const bool speedUp = Is<ItemSpeedUp>(item) || Is<ItemMarchSpeedUp>(item);
    item.SetItemForDisplay(row, /*useButtonVisible=*/!speedUp);
}

void UIItemsTabContent::SetStoreItem(Item& item, UIItem& row) {
    item.SetItemForBuy(row);
}

void UIItemsTabContent::ScrollToItem(std::string itemName) {
    itemToScroll = std::move(itemName);
}

// Waits for the end of the frame in which the tab was enabled, then hands the name on as a routine
// of its own.
engine::Routine UIItemsTabContent::CheckScroll() {
    co_await engine::EndOfFrame();
    if (itemToScroll.empty()) co_return;
    std::string name = std::move(itemToScroll);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; otherwise the
    // next showing could scroll again.
    itemToScroll.clear();
    StartRoutine(ScrollToRow(std::move(name)));
}

// Takes the first row whose object name equals `name`; when none does, nothing is centred or
// highlighted.
engine::Routine UIItemsTabContent::ScrollToRow(std::string name) {
    if (centerOnChild) centerOnChild->SetEnabled(true);
    co_await engine::EndOfFrame();
    // A tab that stays empty keeps this waiting until the tab is disabled.
    co_await engine::Until([this] { return isContentLoaded; });
    if (!grid) co_return;
    GameObject& rows = grid->gameObject();
    for (std::size_t i = 0; i < rows.childCount(); ++i)
        if (GameObject* row = rows.GetChild(i); row && row->name() == name) {
            ScrollView(*row);
            co_return;
        }
}

// `centerOnChild` is switched on for the one call and off again, whatever state it had before. The
// highlight plays even without it.
void UIItemsTabContent::ScrollView(GameObject& row) {
    if (centerOnChild) {
        centerOnChild->SetEnabled(true);
        centerOnChild->CenterOn(row);
        centerOnChild->SetEnabled(false);
    }
    engine::Tweens::PunchScale(row, {0.1f, 0.1f, 0}, 1, 2, 0.2f).SetDelay(1).SetLoops(3);
}

// --- the window

void UIItems::Awake() {
    instance = this;
    GiveTemplates();
}

// Templates not set here leave the current values alone. The anchor is passed on only if the
// speed-up window already has an instance; calling this again later hands it over.
void UIItems::GiveTemplates() {
    if (resourcePackRowPrefab) ItemRowTemplates::resourcePackRowPrefab = resourcePackRowPrefab;
    if (UISpeedUpItems* speedUps = UISpeedUpItems::instance.get(); speedUps && anchorObject)
        speedUps->anchorObject = anchorObject;
}

void UIItems::OnDestroy() {
    // Another window may have taken over `instance` since this one woke; its reference must
    // survive this one's end.
    if (instance.get() == this) instance = nullptr;
}

// A missing side gives five nulls, so callers can loop or index without checking the side, but
// must check each entry. Index 0 is the special tab, as `Tabs()` orders them.
std::array<UIItemsTabContent*, 5> UIItems::TabLists(const ItemsSideTabs* side) const {
    std::array<UIItemsTabContent*, 5> lists{};
    if (!side) return lists;
    const auto tabs = side->Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        lists[i] = tabs[i] ? tabs[i]->GetComponent<UIItemsTabContent>() : nullptr;
    return lists;
}

// The test covers the parents as well, so a tab still selected under the hidden side is passed
// over.
void UIItems::ReloadCurrentTab() {
    for (const ItemsSideTabs* side : {static_cast<const ItemsSideTabs*>(storeItems.get()),
                                      static_cast<const ItemsSideTabs*>(myItems.get())})
        for (UIItemsTabContent* tab : TabLists(side))
            if (tab && tab->gameObject().activeInHierarchy()) {
                tab->RefreshView();
                return;
            }
}

// Both toggles may be off during the switch, so the change does not depend on which was on;
// afterwards the rule that one stays chosen is restored. With the window inactive and no hub, the
// toggles still change but no panel is shown.
void UIItems::OpenStoreSide(std::string scrollTo) {
    engine::widgets::Toggle* store = storeToggle.get();
    engine::widgets::Toggle* mine = myItemsToggle.get();
    if (store) store->SetOptionCanBeNone(true);
    if (mine) mine->SetOptionCanBeNone(true);
    if (store) store->SetValue(true);
    if (mine) mine->SetValue(false);
    if (store) store->SetOptionCanBeNone(false);
    if (mine) mine->SetOptionCanBeNone(false);
    // The window may still be closed: the hub carries the wait.
    engine::Component* runner = gameObject().activeInHierarchy()
                                    ? static_cast<engine::Component*>(this)
                                    : static_cast<engine::Component*>(GameManager::Instance());
    if (runner) runner->StartRoutine(ShowStoreSide(std::move(scrollTo)));
}

engine::Routine UIItems::ShowStoreSide(std::string scrollTo) {
    // The hub may be running this routine, so the window can be destroyed during the wait; `self`
    // is checked before any member is touched.
    engine::Ref<UIItems> self(this);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    if (!scrollTo.empty() && storeItems) {
        const auto lists = TabLists(storeItems.get());
        if (UIItemsTabContent* special = lists[0]) special->ScrollToItem(std::move(scrollTo));
    }
    // Without its panel, showing clean would unwind the whole history instead.
    if (auto* panel = gameObject().GetComponent<engine::widgets::Panel>())
        UIWindow::ShowClean(panel, true);
}

}  // namespace zolt
