// `UIAllianceStore`: the alliance store window: the player's alliance points and one
// `UIAllianceStoreItem` row per item of the alliance-store price list
// (`ItemsHandler.GetAllianceStoreItems`), copied from `itemTemplate` under `grid` and named after
// the item's kind, so that the grid's name order keeps the kinds together. Enabled, it hides the
// buy overlay, builds the rows and redraws the points label on `GameManager.UpdateAlliancePoints`
// (the rows keep the colours and maxima of their build); disabled, it unsubscribes and destroys
// its rows. Bookmark slots are left out once the bookmark capacity cannot grow. Main thread only;
// the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "items/ItemsHandler.h"
#include "ui/SceneTemplate.h"

#include <string>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class ScrollView;
}  // namespace engine::widgets

class Item;
class UIAllianceStoreItem;
class UIBuyUseItemOverlay;

class UIAllianceStore : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> alliancePointsLabel;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    SceneTemplate itemTemplate;  // a copy carries a UIAllianceStoreItem
    engine::Ref<UIBuyUseItemOverlay> buyOverlay;
    // The rows of the last build, in build order.
    std::vector<engine::Ref<UIAllianceStoreItem>> rows;

    void UpdateAlliancePoints();
    // Destroys every row (not while the hub shuts down); then, when asked, builds them again.
    void ClearView(bool showItems);
    void ShowAllianceItems(const ItemsHandler::ItemList& items);

    // The item's kind as the rows are named ("ItemSpeedUp").
    static std::string KindName(const Item& item);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
