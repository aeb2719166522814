// `UIEquipSuppliesConfirmationWindow`: what putting a supply on a slot will do
// (`uiScripts.uiEquipSuppliesConfirmation`): a plain start, a top-up of the same supply, or the
// replacement of another one; Continue sends the equip, whose reply closes the window. A started
// piece of the chosen kind and level waiting off the slots goes back at once, unasked. Main
// thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>

namespace zolt {

namespace engine::widgets {
class Label;
class Panel;
class Sprite;
}  // namespace engine::widgets

class SuppliesItemState;

class UIEquipSuppliesConfirmationWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::widgets::Sprite> itemIcon;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::widgets::Label> description1;
    engine::Ref<engine::widgets::Label> description2;

    std::shared_ptr<SuppliesItemState> newSupply;
    std::shared_ptr<SuppliesItemState> oldSupplyOnSlot;
    std::int32_t slotId = 1;

    // The scene's window; null without one.
    static UIEquipSuppliesConfirmationWindow* Instance();

    void ShowConfirmationForItem(const std::shared_ptr<SuppliesItemState>& supply,
                                 std::int32_t slot, bool showWindow);
    void OnContinuePressed();
};

}  // namespace zolt
