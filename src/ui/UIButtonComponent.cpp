/*
 * Applies the chosen action to the target's enabled flag; the target is read at each click, so one
 * destroyed meanwhile is ignored.
 */
#include "ui/UIButtonComponent.h"

namespace zolt {

void UIButtonComponent::OnClick(const engine::widgets::PointerEvent&) {
    engine::Component* t = target.get();
    if (!t) return;
    switch (action) {
        case Action::Enable:
            t->SetEnabled(true);
            break;
        case Action::Disable:
            t->SetEnabled(false);
            break;
        case Action::Toggle:
            t->SetEnabled(!t->enabled());
            break;
    }
}

}  // namespace zolt
