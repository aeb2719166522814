/*
 * Routes pointer clicks and calls from code through one interactable check.
 */
#include "engine/canvas/Button.h"

namespace zolt::engine::canvas {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace zolt::engine::canvas
