// `UIPinchToZoom`: turns the pinch of the pinch recogniser on its object into a smoothed zoom of
// the camera on the same object: each pinch step moves the target (`IdealZoomAmount`) by
// `zoomSpeed` per centimetre, within [`minZoomAmount`, `maxZoomAmount`]; each frame the applied
// value (`ZoomAmount`) moves toward it by frame time × `SmoothSpeed`, and is applied by
// `zoomMethod`: `Position` moves the object along its forward direction from where it was at
// start; `FOV` narrows a perspective camera's field of view, or an orthographic camera's size,
// from the value at start (never below 0.1) and then eases the camera's object over 1 s toward
// the panel of `scrollView` scaled by that size. Without a pinch recogniser it switches itself
// off when it starts, with its defaults still captured. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace zolt {

namespace engine {
class Camera;
}

class UIPinchToZoom : public engine::Component {
public:
    enum class ZoomMethod { Position = 0, FOV = 1 };

    ZoomMethod zoomMethod = ZoomMethod::FOV;
    float zoomSpeed = 5;
    float minZoomAmount = 0;
    float maxZoomAmount = 0.5f;
    float SmoothSpeed = 4;
    engine::Ref<engine::GameObject> scrollView;  // carries a toolkit panel
    engine::Vector3 defaultPos{};
    float defaultFov = 0;
    float defaultOrthoSize = 0;
    float idealZoomAmount = 0;
    float zoomAmount = 0;

    engine::Vector3 DefaultPos() const { return defaultPos; }
    void SetDefaultPos(engine::Vector3 p) { defaultPos = p; }
    float DefaultFov() const { return defaultFov; }
    void SetDefaultFov(float fov) { defaultFov = fov; }
    float DefaultOrthoSize() const { return defaultOrthoSize; }
    void SetDefaultOrthoSize(float size) { defaultOrthoSize = size; }
    float IdealZoomAmount() const { return idealZoomAmount; }
    void SetIdealZoomAmount(float value);
    float ZoomAmount() const { return zoomAmount; }
    void SetZoomAmount(float value);
    // The field of view of the camera on this object (0 without one).
    float CameraFov() const;
    void SetCameraFov(float fov);
    // Where the applied zoom stands between its bounds (0 when they are equal).
    float ZoomPercent() const;

    void SetDefaults();
    void OnPinch(const engine::Pinch& pinch);

protected:
    void Start() override;
    void Update() override;

private:
    float Clamp(float value) const;
    engine::Camera* camera() const;

    engine::Tween follow_;
};

}  // namespace zolt
