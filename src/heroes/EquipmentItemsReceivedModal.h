// `EquipmentItemsReceivedModal`: the modal that lists the pieces an opened equipment chest gave
// (`uiModals.equipmentItemsReceivedModal`), one row per (piece, copies) in the chest's order.
// Fills the hub's `HeroHooks::ShowEquipmentItemsReceived`. Main thread only.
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

class EquipmentItemsReceivedModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    // One row (with its `UIDisplayAmountItem`), made as the last child of the grid.
    engine::ObjectTemplate rowTemplate;

    void ShowItems(const HeroHooks::EquipmentReceived& equipmentItems);
};

}  // namespace zolt
