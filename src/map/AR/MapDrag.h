// `MapDrag`: the arithmetic the 3D map's two drag components share (`MapTouchModule` for the
// finger, `MapScroller` for the mouse). Screen positions are mapped to (x, 0, H - y), H the
// screen height, so that a screen step turned by the camera's camera-to-world matrix and laid
// flat (y = 0) is the world direction the map follows; the map parent moves by that direction
// in its own space, normalised, times the step's length in pixels times the world units per
// pixel. An inertia speed is in pixels per frame and keeps `kDecelerationRate` of itself per
// second of unscaled time; below 1 pixel it stops. Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt::engine {
class Camera;
class GameObject;
class Transform;
}  // namespace zolt::engine

namespace zolt::AR {

class MapDrag {
public:
    static constexpr float kDecelerationRate = 0.135f;
    static constexpr float kTouchRatioDepth = 1.5f;
    static constexpr float kMouseRatioDepth = 2.5f;
    static constexpr float kStopSpeed = 1;

    // At a drag component's start: the controller's camera and map parent, when there is a
    // controller; the world units per pixel at `depth` through that camera.
    static float TakeController(engine::Ref<engine::Camera>& camera,
                                engine::Ref<engine::GameObject>& mapParent, float depth);
    // (x, 0, H - y) for the screen point (x, y).
    static engine::Vector3 MappedScreenPosition(engine::Vector2 screen);
    // World units per screen pixel: the world x of the camera's screen points (-W/2, 0) and
    // (W/2, 0) at `depth`, their magnitudes summed, over W (halves by integer division). 0
    // without a camera or with an empty screen.
    static float ScreenToWorldRatio(const engine::Camera* camera, float depth);
    // The flat world direction of a mapped screen step seen through the camera (zero without
    // one, or for a zero step).
    static engine::Vector3 WorldDirection(const engine::Camera* camera, engine::Vector3 step);
    // Moves the map parent along the world direction by `pixels` times `ratio`.
    static void Move(engine::Transform& mapParent, engine::Vector3 worldDirection, float pixels,
                     float ratio);
    // One frame of inertia: the speed keeps `rate` of itself per second over `dt` unscaled
    // seconds; false, with the speed zeroed, once it falls below the stop speed.
    static bool Decay(engine::Vector3& velocity, float dt, float rate = kDecelerationRate);
};

}  // namespace zolt::AR
