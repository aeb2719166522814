/*
 * Polls the mouse late in the frame and turns press, hold and release into drag steps followed by
 * a glide. The step method leaves the position, step and direction in fields, and the glide goes
 * on along that last direction with its own shrinking speed.
 */
#include "map/AR/MapScroller.h"

#include "engine/App.h"
#include "engine/Input.h"
#include "map/AR/MapDrag.h"

namespace zolt::AR {

using engine::Input;

void MapScroller::Start() {
    screenToWorldRatio = MapDrag::TakeController(arCamera, mapParent, MapDrag::kMouseRatioDepth);
}

void MapScroller::DragStep() {
    pos = MapDrag::MappedScreenPosition(Input::mousePosition());
    dir = pos - lastPos;
    d = MapDrag::WorldDirection(arCamera.get(), dir);
    if (mapParent) MapDrag::Move(mapParent->transform(), d, dir.Magnitude(), screenToWorldRatio);
}

void MapScroller::LateUpdate() {
    if (Input::GetMouseButtonDown(0)) {
        underInertia = false;
        lastPos = MapDrag::MappedScreenPosition(Input::mousePosition());
    } else if (Input::GetMouseButtonUp(0)) {
        // The step is measured from the last held frame, so a mouse at rest on release gives speed
        // zero and the glide ends in this same frame.
        DragStep();
        velocity = dir;
        underInertia = true;
    } else if (Input::GetMouseButton(0)) {
        DragStep();
        lastPos = pos;
    }
    if (!underInertia) return;
    const auto dt = static_cast<float>(engine::App::Current().clock().unscaledDeltaTime());
    // The frame the glide ends still moves, by nothing.
    underInertia = MapDrag::Decay(velocity, dt, decelereationRate);
    if (mapParent)
        MapDrag::Move(mapParent->transform(), d, velocity.Magnitude(), screenToWorldRatio);
}

}  // namespace zolt::AR
