/*
 * Passes an item's texts and sprite names to its widgets; each reference is tested on its own, so
 * an unbound one does not stop the others.
 */
#include "ui/UIDisplayAmountItem.h"

#include <utility>

namespace zolt {

void UIDisplayAmountItem::SetItem(std::string name, std::string quantity, std::string iconName,
                                  std::string iconBackgroundName, const std::string& borderName) {
    (void)borderName;  // the border is the template's
    // The by-value strings are moved from, so none may be read after its setter.
    if (engine::widgets::Label* l = label.get()) l->SetText(std::move(name));
    if (engine::widgets::Label* a = amount.get()) a->SetText(std::move(quantity));
    if (engine::widgets::Sprite* s = icon.get()) s->SetSpriteName(std::move(iconName));
    if (engine::widgets::Sprite* b = iconBackground.get())
        b->SetSpriteName(std::move(iconBackgroundName));
}

}  // namespace zolt
