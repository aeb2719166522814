// `PressButton`: a tutorial step that waits for the button on `gameobj` (the machine's object when
// unset): hooks it with the press pattern (`buttonPressed` one frame after the click) and
// finishes at once. The button found is kept in `but`. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

namespace zolt {

class PressButton : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<engine::widgets::Button> but;

protected:
    void OnEnter() override;
};

}  // namespace zolt
