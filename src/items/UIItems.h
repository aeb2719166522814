// `UIItems`: the items window (panel `UIWindows.items`), the player's inventory and the item store
// in one window. Two toggles choose the side (`storeToggle` on: the store); each side holds five
// tabs (special, resources, speed-ups, war, treasures), each a `UIItemsTabContent` list whose
// object's name picks its category and whose parent's name its side. The window holds the row
// templates every tab takes, hands its sub-row template and its anchor to the chest rows and the
// speed-up window when it wakes, and reloads the tab shown after an item was used or bought.
// Other windows open it on the store side, optionally asking the special tab to centre and
// highlight one row. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Toggle.h"
#include "items/ItemsHandler.h"
#include "items/UIScrollableUIItemsList.h"
#include "ui/SceneTemplate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// Marks a tab button with its side and tab; no behaviour of its own.
class UIItemsSubTabButton : public engine::Component {
public:
    enum class ParentTab : std::int32_t { Store = 0, MyItems = 1 };
    enum class SubTabButton : std::int32_t {
        Special = 0,
        Resources = 1,
        SpeedUps = 2,
        War = 3,
        Treasures = 4
    };

    ParentTab parentTab = ParentTab::Store;
    SubTabButton subTabButton = SubTabButton::Special;
};

// One side of the window: its five tab objects and their buttons (toggles of one group).
class ItemsSideTabs : public engine::Component {
public:
    engine::Ref<engine::GameObject> specialItems;
    engine::Ref<engine::GameObject> resourceItems;
    engine::Ref<engine::GameObject> speedUpItems;
    engine::Ref<engine::GameObject> warItems;
    engine::Ref<engine::GameObject> treasureItems;
    engine::Ref<engine::widgets::Toggle> specialItemsButton;
    engine::Ref<engine::widgets::Toggle> resourceItemsButton;
    engine::Ref<engine::widgets::Toggle> speedUpItemsButton;
    engine::Ref<engine::widgets::Toggle> warItemsButton;
    engine::Ref<engine::widgets::Toggle> treasureItemsButton;

    // The five tab objects in tab order.
    std::array<engine::GameObject*, 5> Tabs() const;
};

class MyItems : public ItemsSideTabs {};
class StoreItems : public ItemsSideTabs {};

class UIItemsTabContent : public UIScrollableUIItemsList {
public:
    enum class ItemClass : std::int32_t { Store = 0, MyItems = 1 };
    // Declared with the tab; the tab logic does not read it.
    enum class ItemType : std::int32_t {
        Special = 0,
        Resource = 1,
        SpeedUp = 2,
        War = 3,
        Treasure = 4
    };

    static constexpr std::string_view kMyItemsParent = "My Items - Tab Content";

    engine::Ref<engine::GameObject> noItemsContainer;
    engine::Ref<engine::widgets::CenterOnChild> centerOnChild;
    ItemClass itemClass = ItemClass::Store;
    std::string windowName;
    bool isContentLoaded = false;
    std::string itemToScroll;

    // The row named `itemName` (an item's title) is centred and highlighted when the tab next
    // shows.
    void ScrollToItem(std::string itemName);
    // Centres the row in the view and punches its scale three times.
    void ScrollView(engine::GameObject& row);

    engine::Routine IRefreshView() override;
    void SetMyItem(Item& item, UIItem& row) override;
    void SetStoreItem(Item& item, UIItem& row) override;

    // The category of a tab object's name; none for a name outside the five.
    static std::optional<ItemsHandler::ItemCategory> CategoryOf(std::string_view tabName);
    // The entries of a tab: the category's store or owned items without the kinds this window
    // never lists (and the bookmark item while the store side shows and the bookmark capacity
    // cannot grow), by `OrderIndex`, then `Quantity`.
    static std::vector<std::shared_ptr<Item>> EntriesFor(std::string_view tabName,
                                                         ItemClass itemClass, bool storeSideShown);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CheckScroll();
    engine::Routine ScrollToRow(std::string name);
    void ResetScroll();
};

class UIItems : public engine::Component {
public:
    // The window of the game scene; none without one.
    static inline engine::Ref<UIItems> instance;

    SceneTemplate itemPrefab;
    SceneTemplate itemStorePrefab;
    SceneTemplate resourcePackRowPrefab;
    engine::Ref<engine::GameObject> anchorObject;
    engine::Ref<engine::widgets::Button> goldButton;
    engine::Ref<StoreItems> storeItems;
    engine::Ref<MyItems> myItems;
    engine::Ref<engine::widgets::Toggle> myItemsToggle;
    engine::Ref<engine::widgets::Toggle> storeToggle;

    // Refreshes the first tab active in the hierarchy: the store side's five, then the player's.
    void ReloadCurrentTab();
    bool StoreSideShown() const { return storeToggle && storeToggle->value(); }
    // The store side chosen; after the end of the frame the store's special tab is asked to
    // scroll to `scrollTo` (when not empty) and the window shown on a clean history.
    void OpenStoreSide(std::string scrollTo = {});

    // The chest rows take `resourcePackRowPrefab` and the speed-up window's extra rows follow
    // `anchorObject` (when set); also when the window wakes.
    void GiveTemplates();

    // The tab lists of a side in tab order (null where a tab has none).
    std::array<UIItemsTabContent*, 5> TabLists(const ItemsSideTabs* side) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowStoreSide(std::string scrollTo);
};

}  // namespace zolt
