// `Button` of the canvas UI: a selectable (Selectable.h) whose click, while it is interactable,
// runs `onClick` in order (widgets/Callbacks.h). `Click` does what a tap does, for code that
// clicks on the player's behalf. Main thread only.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/widgets/Callbacks.h"

namespace zolt::engine::canvas {

class Button : public Selectable, public PointerClickHandler {
public:
    widgets::Callbacks<> onClick;

    void Click();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace zolt::engine::canvas
