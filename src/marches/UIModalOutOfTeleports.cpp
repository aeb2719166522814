/*
 * Fills the modal for one offer and clears it again: hiding runs the same SetValues with empty
 * texts and no item, which also drops the button's action. The early return for a missing item
 * therefore has to come after the labels and the button have been reset.
 */
#include "marches/UIModalOutOfTeleports.h"

#include "engine/GameObject.h"
#include "items/Item.h"
#include "ui/UIModal.h"

#include <fmt/format.h>

#include <utility>

namespace zolt {

UIModalOutOfTeleports* UIModalOutOfTeleports::SetValues(std::function<void()> okAction,
                                                        const std::string& headerText,
                                                        const std::string& statementText,
                                                        const std::shared_ptr<const Item>& item) {
    if (auto* label = headerLabel.get()) label->SetText(headerText);
    if (auto* label = statementLabel.get()) label->SetText(statementText);
    // An offer without an item must not keep the purchase of the one before.
    if (auto* button = okButton.get()) button->onClick.Clear();
    if (!item) return nullptr;
    if (auto* icon = okButtonIcon.get()) icon->SetSpriteName(item->GetIconSpriteName());
    if (auto* label = okCostLabel.get()) label->SetText(fmt::format("{}", item->GoldCost));
    if (okAction) {
        if (auto* button = okButton.get()) {
            // The action runs first and may itself take the modal down, so the handler holds a Ref
            // and tests it before closing instead of relying on a raw this.
            engine::Ref<UIModalOutOfTeleports> self(this);
            button->onClick.Add([self, action = std::move(okAction)] {
                action();
                if (self) self->CloseModal();
            });
        }
    }
    return this;
}

void UIModalOutOfTeleports::CloseModal() {
    UIModal::Hide(&gameObject(), 0);
}

void UIModalOutOfTeleports::OnDisable() {
    SetValues(nullptr, {}, {}, nullptr);
}

}  // namespace zolt
