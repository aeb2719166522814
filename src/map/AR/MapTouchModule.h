// `MapTouchModule`: the finger drag of the 3D map, straight from the touch gestures. Each move of
// a finger moves the controller's map parent under the fixed camera by the finger's step
// (`MapDrag`); lifting the finger makes its last step the speed of a glide that slows by
// `decelerationRate` per second and ends below 1 pixel per frame (a step of 100 pixels glides
// about 2.3 s). A finger put down during a glide does not stop it: its steps add to it. A pinch
// does nothing. The camera and map parent are the controller's, taken at start, with the world
// units per pixel at depth 1.5. Main thread only.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Gestures.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt::AR {

class MapTouchModule : public engine::Component {
public:
    float decelerationRate = 0.135f;
    engine::Ref<engine::Camera> arCamera;
    engine::Ref<engine::GameObject> mapParent;
    engine::Vector3 velocity{};
    bool underInertia = false;
    engine::Vector3 fingerPosition{};
    engine::Vector3 lastPosition{};
    engine::Vector3 direction{};
    engine::Vector3 cameraMatrixDirection{};
    float screenToWorldRatio = 0;

    void OnFingerDownEvent(const engine::Finger& finger);
    void OnFingerMoveEvent(const engine::Finger& finger);
    void OnFingerUpEvent(const engine::Finger& finger);
    void OnPinchEvent(const engine::Pinch&) {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void DragStep();
};

}  // namespace zolt::AR
