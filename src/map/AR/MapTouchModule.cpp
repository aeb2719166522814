/*
 * Drags the map from gesture callbacks, subscribed while the component is enabled, and runs the
 * glide in the late update. The finger handlers and the glide share one set of positions, step and
 * direction, with no distinction between fingers. In contrast to the mouse drag, the frame that
 * ends the glide moves nothing.
 */
#include "map/AR/MapTouchModule.h"

#include "engine/App.h"
#include "map/AR/MapDrag.h"

namespace zolt::AR {

void MapTouchModule::Start() {
    screenToWorldRatio = MapDrag::TakeController(arCamera, mapParent, MapDrag::kTouchRatioDepth);
}

void MapTouchModule::OnEnable() {
    engine::Gestures::OnFingerDown(*this,
                                   [this](const engine::Finger& f) { OnFingerDownEvent(f); });
    engine::Gestures::OnFingerMove(*this,
                                   [this](const engine::Finger& f) { OnFingerMoveEvent(f); });
    engine::Gestures::OnFingerUp(*this, [this](const engine::Finger& f) { OnFingerUpEvent(f); });
    engine::Gestures::OnPinch(*this, [this](const engine::Pinch& p) { OnPinchEvent(p); });
}

void MapTouchModule::OnDisable() {
    engine::Gestures::UnsubscribeAll(*this);
}

void MapTouchModule::DragStep() {
    direction = fingerPosition - lastPosition;
    cameraMatrixDirection = MapDrag::WorldDirection(arCamera.get(), direction);
    if (mapParent)
        MapDrag::Move(mapParent->transform(), cameraMatrixDirection, direction.Magnitude(),
                      screenToWorldRatio);
}

void MapTouchModule::OnFingerDownEvent(const engine::Finger& finger) {
    // Both are set, so the first step starts at the touch and not where the previous finger left
    // off.
    fingerPosition = lastPosition = MapDrag::MappedScreenPosition(finger.screenPosition);
}

void MapTouchModule::OnFingerMoveEvent(const engine::Finger& finger) {
    fingerPosition = MapDrag::MappedScreenPosition(finger.screenPosition);
    DragStep();
    lastPosition = fingerPosition;
}

void MapTouchModule::OnFingerUpEvent(const engine::Finger& finger) {
    fingerPosition = MapDrag::MappedScreenPosition(finger.screenPosition);
    DragStep();
    // This is the step from the last move event to the lifting point; if the two coincide, the
    // next late update ends the glide without moving.
    velocity = direction;
    underInertia = true;
}

void MapTouchModule::LateUpdate() {
    if (!underInertia) return;
    const auto dt = static_cast<float>(engine::App::Current().clock().unscaledDeltaTime());
    if (!MapDrag::Decay(velocity, dt, decelerationRate)) {
        underInertia = false;
        return;
    }
    // The direction is that of the latest step, so a finger that drags during the glide also turns
    // the glide.
    if (mapParent)
        MapDrag::Move(mapParent->transform(), cameraMatrixDirection, velocity.Magnitude(),
                      screenToWorldRatio);
}

}  // namespace zolt::AR
