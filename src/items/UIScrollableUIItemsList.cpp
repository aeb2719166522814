/*
 * Keeps a scrolling grid of item rows in step with a list of items. `DisplayContent` is the
 * centre: it compares the wanted entries with the rows in the grid, then drops one used-up row,
 * rebuilds all rows or refills the present ones. `Fill` sets a row up according to the item's
 * kind. `RefreshView` starts `IRefreshView`, which here just waits for the end of the frame, so a
 * derived list supplies its entries by overriding it. The rows are read back from the grid's
 * children at each update, not kept in a list of their own.
 */
#include "items/UIScrollableUIItemsList.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/ItemBookmark.h"
#include "items/ItemsHooks.h"
#include "items/UIItem.h"
#include "ui/ContainerLoadOptimizer.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::DragEffect;

bool Owned(const Item& item) {
    return item.ItemKind == zolt::ItemKind::MyItem;
}

// The first live row keyed `id`; null for none.
UIItem* RowOf(const UIScrollableUIItemsList::AddedObjects& rows, const std::string& id) {
    for (const auto& [key, row] : rows)
        if (key == id && row) return row.get();
    return nullptr;
}

// The rows by key, the first live row of each, so that refilling a long list finds each entry's
// row at once instead of searching all rows for every entry.
class RowIndex {
public:
    // `first_` holds views into the keys of `rows`, so the vector must outlive the index and stay
    // unchanged while it is used. `try_emplace` keeps the first row when a key repeats.
    explicit RowIndex(const UIScrollableUIItemsList::AddedObjects& rows) : rows_(rows) {
        first_.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].second) first_.try_emplace(rows[i].first, i);
    }
    UIItem* operator()(const std::string& id) const {
        const auto it = first_.find(id);
        if (it == first_.end()) return nullptr;
        // A row gone since: the next live one of that key, as a search of the rows finds it.
        UIItem* row = rows_[it->second].second.get();
        return row ? row : RowOf(rows_, id);
    }

private:
    const UIScrollableUIItemsList::AddedObjects& rows_;
    std::unordered_map<std::string_view, std::size_t> first_;
};

}  // namespace

void UIScrollableUIItemsList::RefreshView() {
    // The request is dropped while the object is inactive, not kept for later.
    if (gameObject().activeInHierarchy()) StartRoutine(IRefreshView());
}

engine::Vector3 UIScrollableUIItemsList::ClearWindow() {
    engine::Vector3 position;
    // Read before the children go, so that `DisplayContent` can bring the view back to it after a
    // rebuild.
    if (scrollView) position = scrollView->gameObject().transform().localPosition();
    if (grid) Utils::ClearChildren(&grid->gameObject());
    return position;
}

engine::Routine UIScrollableUIItemsList::IRefreshView() {
    co_await engine::EndOfFrame();
}

UIScrollableUIItemsList::AddedObjects UIScrollableUIItemsList::RowsWithItems(
    engine::Inactive inactive) const {
    AddedObjects rows;
    if (!grid) return rows;
    // Rows without an item have no id to match and are left out.
    for (UIItem* row : grid->gameObject().GetComponentsInChildren<UIItem>(inactive))
        if (row->Item) rows.emplace_back(row->Item->Id, engine::Ref<UIItem>(row));
    return rows;
}

UIScrollableUIItemsList::AddedObjects UIScrollableUIItemsList::GetAddedObjects() {
    // Rows the list-load optimizer switched off still count.
    return RowsWithItems(engine::Inactive::Include);
}

void UIScrollableUIItemsList::SetupAddedItem(GameObject& row) {
    if (auto* widget = row.GetComponent<engine::widgets::Widget>())
        Utils::StretchWidget(widget, &gameObject(), 0, 0);
    if (grid) grid->SetRepositionNow(true);
}

void UIScrollableUIItemsList::SetMyItem(Item& item, UIItem& row) {
    item.SetItemForDisplay(row, /*useButtonVisible=*/true);
}

void UIScrollableUIItemsList::SetStoreItem(Item& item, UIItem& row) {
    item.SetItemForBuyAndUse(row);
}

void UIScrollableUIItemsList::SetPromoPackItem(Item& item, UIItem& row) {
    item.SetItemForSmartPromo(row);
}

bool UIScrollableUIItemsList::StoreSideShown() const {
    return ItemsHooks::IsItemsStoreSideShown && ItemsHooks::IsItemsStoreSideShown();
}

void UIScrollableUIItemsList::Fill(Item& item, UIItem& row) {
    switch (item.ItemKind) {
        case zolt::ItemKind::MyItem:
            SetMyItem(item, row);
            break;
        case zolt::ItemKind::StoreItem:
            SetStoreItem(item, row);
            break;
        default:
            SetPromoPackItem(item, row);
            break;
    }
}

void UIScrollableUIItemsList::Reposition() {
    if (grid) grid->Reposition();
}

void UIScrollableUIItemsList::SetDragEffect(DragEffect effect) {
    if (scrollView) scrollView->SetDragEffect(effect);
}

void UIScrollableUIItemsList::DisplayContent(
    const std::vector<std::shared_ptr<Item>>& receivedItemsList, bool foundNewItemKind) {
    // The spring stays off while rows change. Each way out sets `MomentumAndSpring` again, the
    // recursive one through its inner call.
    SetDragEffect(DragEffect::Momentum);
    std::vector<std::shared_ptr<Item>> entries;
    entries.reserve(receivedItemsList.size());
    // An owned item with no units left gets no row; a store item is kept whatever its amount.
    for (const auto& item : receivedItemsList)
        if (item && !(Owned(*item) && item->Amount <= 0)) entries.push_back(item);

    AddedObjects rows = GetAddedObjects();
    bool usedUpRowRemoved = false;
    // One row more than entries suggests that a single item was used up, so the odd row can go
    // without a rebuild: rows A, B, C against entries A, C leave B. If B is not owned or its
    // item's amount is not 1, the sizes still differ and the rebuild below runs.
    if (!foundNewItemKind && rows.size() == entries.size() + 1) {
        std::unordered_set<std::string_view> ids;
        ids.reserve(entries.size());
        for (const auto& entry : entries) ids.insert(entry->Id);
        const auto listed = [&ids](const std::string& id) { return ids.contains(id); };
        const auto gone = std::find_if(rows.begin(), rows.end(),
                                       [&listed](const auto& row) { return !listed(row.first); });
        // The row still shows the last unit, which has just been used.
        if (gone != rows.end() && gone->second && Owned(*gone->second->Item) &&
            gone->second->Item->Amount == 1) {
            GameObject& row = gone->second->gameObject();
            row.SetActive(false);
            // Detaching takes the row out of the grid's children, so the `GetAddedObjects` call
            // below does not find it, whenever the destroy takes effect.
            row.SetParent(nullptr);
            engine::Object::Destroy(&row);
            StartRoutine(RearangeGridDelayed());
            rows = GetAddedObjects();
            Reposition();
            usedUpRowRemoved = true;
        }
    }

    if (!usedUpRowRemoved && (rows.size() != entries.size() || foundNewItemKind)) {
        const std::size_t rowsBefore = rows.size();
        const engine::Vector3 position = ClearWindow();
        const bool storeSide = StoreSideShown();
        for (const auto& entry : entries) {
            // The store's bookmark item is not offered once the capacity cannot grow.
            if (storeSide && dynamic_cast<const ItemBookmark*>(entry.get()) &&
                !ItemBookmark::CapacityCanGrow())
                continue;
            // Promo entries use the store template as well, since they are not owned. An entry
            // whose template is missing or has no `UIItem` gets no row.
            const SceneTemplate& prefab = Owned(*entry) ? myItemPrefab : storeItemPrefab;
            GameObject* object = grid && prefab ? prefab(grid->gameObject()) : nullptr;
            UIItem* row = object ? object->GetComponent<UIItem>() : nullptr;
            if (!row) continue;
            if (entry->ItemCategory != ItemsHandler::ItemCategory::Tresure)
                object->SetName(entry->GetTitle());
            Fill(*entry, *row);
            SetupAddedItem(*object);
        }
        Reposition();
        // With as many entries as there were rows, the view returns to where the player had
        // scrolled; otherwise it goes back to the start.
        if (entries.size() == rowsBefore) {
            ScrollToPosition(position);
        } else if (scrollView) {
            scrollView->SetDragAmount(0, 0, false);
            scrollView->ResetPosition();
        }
        SetDragEffect(DragEffect::MomentumAndSpring);
        return;
    }

    const RowIndex rowOf(rows);
    for (const auto& entry : entries) {
        UIItem* row = rowOf(entry->Id);
        // A missing row, or one made for another kind, cannot be refilled in place, so the whole
        // list is built anew. The flag forces the rebuild branch, which returns, so the call nests
        // only once.
        if (!row || !row->Item || row->Item->ItemKind != entry->ItemKind) {
            DisplayContent(receivedItemsList, /*foundNewItemKind=*/true);
            return;
        }
        Fill(*entry, *row);
    }
    SetDragEffect(DragEffect::MomentumAndSpring);
}

void UIScrollableUIItemsList::ScrollToPosition(engine::Vector3 position) {
    if (!scrollView) return;
    // Moves by the difference: a saved y of 120 and a present y of 0 give a move of 120.
    scrollView->MoveRelative(position - scrollView->gameObject().transform().localPosition());
}

engine::Routine UIScrollableUIItemsList::RearangeGridDelayed() {
    // The optimizer's cached objects are dropped before the grid places the rows and generated
    // again after it, so they follow the new layout.
    ClearOptimiser();
    Reposition();
    TryOptimise();
    co_await engine::EndOfFrame();
}

void UIScrollableUIItemsList::ClearOptimiser() {
    if (!grid) return;
    if (auto* optimizer = grid->gameObject().GetComponent<ContainerLoadOptimizer>())
        optimizer->ClearExistingCachedObjects();
}

void UIScrollableUIItemsList::TryOptimise() {
    if (!grid) return;
    if (auto* optimizer = grid->gameObject().GetComponent<ContainerLoadOptimizer>())
        optimizer->GenerateCachedObjects();
}

}  // namespace zolt
