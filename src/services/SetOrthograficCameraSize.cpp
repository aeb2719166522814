/*
 * Zooms a camera by a tween, or sets its size directly when no time is given.
 */
#include "services/SetOrthograficCameraSize.h"

#include "engine/Camera.h"
#include "engine/Tween.h"

namespace zolt {

void SetOrthograficCameraSize::OnEnter() {
    engine::Camera* camera = gameobj ? gameobj->GetComponent<engine::Camera>() : nullptr;
    // Reached for an unset object as well as for one without a camera.
    if (!camera) return Missing("camera");
    if (animationTime <= 0) {
        camera->orthographicSize = cameraSize;
        return Finish();
    }
    engine::Tweens::To<float>(
        *camera, [camera] { return camera->orthographicSize; },
        [camera](float size) { camera->orthographicSize = size; }, cameraSize, animationTime)
        .OnComplete([this, machine = Machine()] {
            // Tests the captured machine before touching `this`, since the tween can end after the
            // tutorial is gone.
            if (machine) Finish();
        });
}

}  // namespace zolt
