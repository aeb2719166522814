// `PressMonster`: waits for a tap on the map tile of the onboarding's monster
// (`Game.ClosestLowLevelMonster`, found by `CenterOnMonster`): its modal button is hooked with the
// press pattern and kept in `but`; finishes at once. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/TutorialAction.h"
#include "ui/UIModalButton.h"

namespace zolt {

class PressMonster : public TutorialAction {
public:
    engine::Ref<UIModalButton> but;

protected:
    void OnEnter() override;
};

}  // namespace zolt
