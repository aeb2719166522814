// `SetOrthograficCameraSize`: the camera on `gameobj` zooms to `cameraSize`: over
// `animationTime` seconds (the step finishes when the zoom ends), or at once for a time of 0 or
// less. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/TutorialAction.h"

namespace zolt {

class SetOrthograficCameraSize : public TutorialAction {
public:
    engine::Ref<engine::GameObject> gameobj;
    float cameraSize = 1;
    float animationTime = 0;

protected:
    void OnEnter() override;
};

}  // namespace zolt
