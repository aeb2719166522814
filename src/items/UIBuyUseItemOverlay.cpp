/*
 * Links an item row to the shared quantity slider: the row's action is stored, the slider is set
 * up for buying or using, and the chosen amount comes back through `OnSliderGetClick`, which
 * closes the overlay and passes it on.
 */
#include "items/UIBuyUseItemOverlay.h"

#include "engine/GameObject.h"
#include "items/Item.h"

#include <utility>

namespace zolt {

void UIBuyUseItemOverlay::ShowItemSliderOverlay(std::shared_ptr<Item> item, std::uint32_t maxItems,
                                                bool noneAvailable,
                                                UIMoreItemsSlider::ButtonAction action, bool isBuy,
                                                bool fromAlliance) {
    (void)noneAvailable;
    if (!item) return;
    // Replaces the action of the showing before, so the amount goes to the row that opened the
    // overlay last.
    onButtonAction = std::move(action);
    if (UIMoreItemsSlider* slider = moreItemsSlider.get()) {
        const engine::Ref<UIBuyUseItemOverlay> self(this);
        auto chosen = [self](std::uint32_t amount) {
            if (self) self->OnSliderGetClick(amount);
        };
        if (isBuy)
            slider->SetAsBuy(chosen, fromAlliance, *item, maxItems);
        else
            slider->SetAsUse(chosen, *item, maxItems);
    }
    ToggleOverlay();
}

void UIBuyUseItemOverlay::ToggleOverlay() {
    gameObject().SetActive(!gameObject().activeSelf());
}

void UIBuyUseItemOverlay::OnSliderGetClick(std::uint32_t amount) {
    // Toggled before the action runs. If the action opens the overlay again, a toggle afterwards
    // would close it.
    ToggleOverlay();
    if (amount > 0 && onButtonAction) onButtonAction(amount);
}

}  // namespace zolt
