// `PressSpecificButton`: the building window's upgrade step. With the upgrade button shown, it
// hooks it with the press pattern (event `NextStep`) and the free and speed-up buttons with the
// same pattern sending `EndGuide`; the press that sends either removes all three listeners.
// With the upgrade button hidden it sends `EndGuide` at once. Finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

#include <string>

namespace zolt {

class PressSpecificButton : public TutorialAction {
public:
    engine::Ref<engine::widgets::Button> upgradeButton;
    engine::Ref<engine::widgets::Button> freeButton;
    engine::Ref<engine::widgets::Button> speedUpButton;
    std::string NextStep;
    std::string EndGuide;

protected:
    void OnEnter() override;
};

}  // namespace zolt
