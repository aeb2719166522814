// `SuppliesItemsReceivedModal`: the pieces an opened supplies chest gave
// (`uiModals.suppliesItemsReceivedModal`), one row per (kind, pieces) in the chest's order; an
// empty list when the chest gave nothing known. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "heroes/HeroHooks.h"

namespace zolt {

namespace engine::widgets {
class Grid;
class ScrollView;
}  // namespace engine::widgets

class SuppliesItemsReceivedModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    // One row (with its `UIDisplayAmountItem`), made as the last child of the grid.
    engine::ObjectTemplate rowTemplate;

    void ShowItems(const HeroHooks::SuppliesReceived& items);
};

}  // namespace zolt
