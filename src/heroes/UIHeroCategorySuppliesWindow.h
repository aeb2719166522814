// `UIHeroCategorySuppliesWindow`: the choice window of one supply slot
// (`uiScripts.uiHeroCategorySuppliesWindow`): the stack on the slot first, then, for every kind
// with stacks off the slots, its first stack of the highest level, by name. Opened by the slot
// views and the boosts menu; the equip and unequip operations reload it. Rebuilt whole on every
// show. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace engine::widgets

class SuppliesItemState;

class UIHeroCategorySuppliesWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Sprite> headerIcon;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> emptyList;
    // One row (with its `UIHeroSuppliesListing`), made as the last child of the grid.
    engine::ObjectTemplate rowTemplate;

    std::int32_t slotId = 1;

    // The scene's window; null without one.
    static UIHeroCategorySuppliesWindow* Instance();
    // Whether the scene's window is shown.
    static bool IsActive();

    // `checkInitialState` is not used; with `customBack` the back button returns there.
    void ShowCategories(std::int32_t slotID, bool checkInitialState, bool showWindow,
                        engine::widgets::Panel* customBack);
    void ReloadCategories();
    // The scene's window shown for `slot` (the boosts menu's supply rows open it so).
    static void ShowForSlot(std::int32_t slot);

    // The stacks the window lists for `slot`, in row order.
    static std::vector<std::shared_ptr<SuppliesItemState>> RowsFor(std::int32_t slot);
};

}  // namespace zolt
