// `PressButtonShowClean`: like `PressButton`, but the click is taken at once: with `showClean` the
// window stack is cleared to the root window, then `buttonPressed` is sent, the overlay hidden and
// the listener removed. Finishes once the button is hooked. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

namespace zolt {

class PressButtonShowClean : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<engine::widgets::Button> but;
    bool showClean = false;

protected:
    void OnEnter() override;
};

}  // namespace zolt
