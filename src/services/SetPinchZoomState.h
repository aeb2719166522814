// `SetPinchZoomState`: switches the city view's pinch zoom (`pinchZoomScript`) on or off
// (`isActive`); finishes. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/TutorialAction.h"

namespace zolt {

class SetPinchZoomState : public TutorialAction {
public:
    engine::Ref<engine::Component> pinchZoomScript;
    bool isActive = true;

protected:
    void OnEnter() override;
};

}  // namespace zolt
