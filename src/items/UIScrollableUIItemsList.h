// `UIScrollableUIItemsList`: the base of every vertical list of item rows (the items window's tabs,
// the speed-up window, the show-items window, the resource items window's tabs, the black
// market). A subclass picks the records and their order and hands them to `DisplayContent`; the
// base turns them into `UIItem` rows under `grid`, inside `scrollView`, changing as little as it
// can on each refresh:
// - an owned entry with no units gets no row;
// - when exactly the row of an owned item whose last unit was just used has no entry any more,
//   that row alone goes and the others are refilled in place;
// - the same count of rows as entries refills every row in place (found by the item's `Id`);
//   a row that is missing, or whose entry changed between owned and store, rebuilds the list;
// - any other count rebuilds the grid: the scroll position is kept when the count did not change,
//   else the list scrolls back to its start.
// Rows are keyed by `Item.Id` and named after the item's title (a treasure row keeps its
// template's name). An owned entry uses `myItemPrefab`, every other one `storeItemPrefab`. When
// the grid carries a `ContainerLoadOptimizer`, its placeholders are dropped and made again after
// a row went. The list owns its rows. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "ui/SceneTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

class Item;
class UIItem;

class UIScrollableUIItemsList : public engine::Component {
public:
    using AddedObjects = std::vector<std::pair<std::string, engine::Ref<UIItem>>>;

    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    SceneTemplate myItemPrefab;
    SceneTemplate storeItemPrefab;

    // --- the virtual operations, in slot order
    // Starts `IRefreshView` while the list's object is active; dropped otherwise.
    virtual void RefreshView();
    // Destroys every row; returns the scroll panel's local position before.
    virtual engine::Vector3 ClearWindow();
    // Builds the entries and calls `DisplayContent`; the base only waits for the end of the frame.
    virtual engine::Routine IRefreshView();
    // Every row below the grid, inactive ones included, with its item's `Id`.
    virtual AddedObjects GetAddedObjects();
    // A new row stretched to the list's width; the grid told its children changed.
    virtual void SetupAddedItem(engine::GameObject& row);
    virtual void SetMyItem(Item& item, UIItem& row);
    virtual void SetStoreItem(Item& item, UIItem& row);
    virtual void SetPromoPackItem(Item& item, UIItem& row);

    // Shows exactly these entries in this order; `foundNewItemKind` forces a full rebuild.
    void DisplayContent(const std::vector<std::shared_ptr<Item>>& receivedItemsList,
                        bool foundNewItemKind);

protected:
    // Whether the items window shows its store side (the bookmark rule of a rebuild).
    virtual bool StoreSideShown() const;
    // The rows below the grid that show an item, keyed by its `Id`.
    AddedObjects RowsWithItems(engine::Inactive inactive) const;

private:
    void ScrollToPosition(engine::Vector3 position);
    engine::Routine RearangeGridDelayed();
    void ClearOptimiser();
    void TryOptimise();
    void Fill(Item& item, UIItem& row);
    void Reposition();
    void SetDragEffect(engine::widgets::DragEffect effect);
};

}  // namespace zolt
