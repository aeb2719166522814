// `UIBuyUseItemOverlay`: the overlay (`uiScripts.uiBuyUserItemOverlay`) that wraps one slider to
// buy or use several of one item from an item row. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "items/UIMoreItemsSlider.h"

#include <cstdint>
#include <memory>

namespace zolt {

class Item;

class UIBuyUseItemOverlay : public engine::Component {
public:
    engine::Ref<UIMoreItemsSlider> moreItemsSlider;
    UIMoreItemsSlider::ButtonAction onButtonAction;

    // Keeps the action, sets the slider up to buy (or use) at most `maxItems`, and toggles the
    // overlay. `noneAvailable` is not read.
    void ShowItemSliderOverlay(std::shared_ptr<Item> item, std::uint32_t maxItems,
                               bool noneAvailable, UIMoreItemsSlider::ButtonAction action,
                               bool isBuy, bool fromAlliance);
    // Shown when hidden, hidden when shown.
    void ToggleOverlay();
    // Closes the overlay; a positive amount goes to the action.
    void OnSliderGetClick(std::uint32_t amount);
};

}  // namespace zolt
