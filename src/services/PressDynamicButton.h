// `PressDynamicButton`: waits for the first button among the children of the tile the active
// quest guide points at (the guides looked at in the order build, upgrade, research, train,
// speed-up; a later active one wins), or of `gameobj` with no guide active, with the press
// pattern; finishes at once. The button found is kept in `button`. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

namespace zolt {

class PressDynamicButton : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<engine::widgets::Button> button;

protected:
    void OnEnter() override;
};

}  // namespace zolt
