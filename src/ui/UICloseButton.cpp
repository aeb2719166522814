/*
 * Deactivates the view first, then destroys it if asked to; a missing view ends the click early.
 */
#include "ui/UICloseButton.h"

namespace zolt {

void UICloseButton::OnClick(const engine::widgets::PointerEvent&) {
    engine::GameObject* closed = view.get();
    if (!closed) return;
    closed->SetActive(false);
    if (destroyOnClose) engine::Object::Destroy(closed);
}

}  // namespace zolt
