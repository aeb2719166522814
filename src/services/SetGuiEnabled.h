// `SetGuiEnabled`: while its state is active, sets the GUI's enabled flag (`engine::Gui`) to
// `enabled` before every GUI pass of the frame. Never finishes. Main thread only.
#pragma once

#include "services/TutorialAction.h"

namespace zolt {

class SetGuiEnabled : public TutorialAction {
public:
    SetGuiEnabled() { wantsGuiPass = true; }

    bool enabled = true;

protected:
    void OnGUI() override;
};

}  // namespace zolt
