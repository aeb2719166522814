// `GoToStoreButton`: a clickable widget that opens the store window (the game scene's "Store"
// panel), hiding the window it was pressed in. The not-enough-gold prompt's confirm takes the
// same way (`ShowStore`). Nothing happens while the scene has no store window. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

namespace zolt {

class GoToStoreButton : public engine::Component,
                        public engine::widgets::EventReceiver,
                        public OnClickHandler {
public:
    void OnClick(const engine::widgets::PointerEvent&) override { OnClick(); }
    void OnClick();

    // The store window shown through the window stack, the launching window hidden.
    static void ShowStore();
};

}  // namespace zolt
