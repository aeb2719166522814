/*
 * Turns pinch steps into a target zoom and, each frame, into a camera or object change. OnPinch
 * moves only the target; Update moves the applied zoom toward it, and SetZoomAmount writes the
 * result. The zoom is measured from the defaults that SetDefaults captures, so Start takes them
 * before the first Update.
 */
#include "ui/UIPinchToZoom.h"

#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/PinchRecognizer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"

#include <algorithm>

namespace zolt {

namespace {

// The panel's size in UI units: its clip region, or the screen for a panel that does not clip.
engine::Vector2 PanelSize(const engine::widgets::Panel& panel) {
    if (panel.hasClipRegion()) {
        const engine::Rect r = panel.baseClipRegion();
        return {r.width(), r.height()};
    }
    if (const auto* root = engine::widgets::Root::Find())
        return {root->activeWidth(), root->activeHeight()};
    // Without a root the size is zero, which makes the camera's follow target the local origin.
    return {0, 0};
}

}  // namespace

float UIPinchToZoom::Clamp(float value) const {
    return std::clamp(value, minZoomAmount, std::max(minZoomAmount, maxZoomAmount));
}

engine::Camera* UIPinchToZoom::camera() const {
    return GetComponent<engine::Camera>();
}

void UIPinchToZoom::SetIdealZoomAmount(float value) {
    idealZoomAmount = Clamp(value);
}

float UIPinchToZoom::CameraFov() const {
    const engine::Camera* c = camera();
    return c ? c->fieldOfView : 0;
}

void UIPinchToZoom::SetCameraFov(float fov) {
    if (engine::Camera* c = camera()) c->fieldOfView = fov;
}

float UIPinchToZoom::ZoomPercent() const {
    const float span = maxZoomAmount - minZoomAmount;
    // With bounds 0 and 0.5 an applied zoom of 0.25 gives 0.5; the test avoids dividing by zero.
    return span != 0 ? (zoomAmount - minZoomAmount) / span : 0;
}

void UIPinchToZoom::SetZoomAmount(float value) {
    zoomAmount = Clamp(value);
    engine::Transform& t = gameObject().transform();
    if (zoomMethod == ZoomMethod::Position) {
        // Measured from the stored start position, not the current one, so repeated frames do not
        // add up.
        t.SetPosition(defaultPos + t.TransformDirection({0, 0, 1}) * zoomAmount);
        return;
    }
    engine::Camera* c = camera();
    if (!c) return;
    if (!c->orthographic) {
        // The zoom is subtracted from the default, not multiplied: 60 with a zoom of 0.5 gives
        // 59.5.
        c->fieldOfView = std::max(defaultFov - zoomAmount, 0.1f);
        return;
    }
    c->orthographicSize = std::max(defaultOrthoSize - zoomAmount, 0.1f);
    const auto* panel = scrollView ? scrollView->GetComponent<engine::widgets::Panel>() : nullptr;
    if (!panel) return;
    const engine::Vector2 size = PanelSize(*panel);
    // Started again every frame: the newest move replaces the one before, which ends here.
    follow_.Kill();
    // An 800 by 600 panel at orthographic size 4.5 gives the local target (3600, 2700, 0).
    follow_ = engine::Tweens::LocalMoveTo(
        c->gameObject(), {size.x * c->orthographicSize, size.y * c->orthographicSize, 0}, 1);
}

void UIPinchToZoom::SetDefaults() {
    // Reads the present state, so a call while zoomed makes the zoomed values the new base.
    defaultPos = gameObject().transform().position();
    if (const engine::Camera* c = camera()) {
        defaultFov = c->fieldOfView;
        defaultOrthoSize = c->orthographicSize;
    }
}

void UIPinchToZoom::OnPinch(const engine::Pinch& pinch) {
    SetIdealZoomAmount(idealZoomAmount + zoomSpeed * pinch.deltaCentimetres());
}

void UIPinchToZoom::Start() {
    auto* recogniser = GetComponent<engine::PinchRecognizer>();
    if (!recogniser)
        SetEnabled(false);
    else
        recogniser->onPinch.Add([self = engine::Ref<UIPinchToZoom>(this)](const engine::Pinch& p) {
            if (self && self->isActiveAndEnabled()) self->OnPinch(p);
        });
    SetDefaults();
}

void UIPinchToZoom::Update() {
    const auto t = static_cast<float>(engine::App::Current().clock().deltaTime()) * SmoothSpeed;
    // Runs even once the target is reached, so in perspective FOV mode a value from SetCameraFov
    // is overwritten by the next Update.
    SetZoomAmount(zoomAmount + (idealZoomAmount - zoomAmount) * engine::Clamp01(t));
}

}  // namespace zolt
