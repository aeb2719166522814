/*
 * Recolours whichever halves are set from the toggle's current value; without a toggle both keep
 * the colours they have.
 */
#include "ui/UIToggleButtons.h"

namespace zolt {

void UIToggleButtons::CheckState() {
    const engine::widgets::Toggle* t = toggle.get();
    if (!t) return;
    const bool on = t->value();
    if (engine::widgets::Sprite* s = onState.get()) s->SetColor(on ? selectedColor : disabledColor);
    if (engine::widgets::Sprite* s = offState.get())
        s->SetColor(on ? disabledColor : selectedColor);
}

}  // namespace zolt
