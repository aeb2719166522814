/*
 * Passes a tap to the modal stack, wherever it landed.
 */
#include "ui/UIModalOverlay.h"

#include "ui/UIModal.h"

namespace zolt {

void UIModalOverlay::OnClick(const engine::widgets::PointerEvent&) {
    UIModal::HideAll();
}

}  // namespace zolt
