/*
 * Converts points between screen pixels, viewport and world, using the object's transform and the
 * projection fields. Screen conversions pass through the viewport ones by way of `pixelRect`.
 * `PlaneOffset` maps the viewport onto the view plane and `WorldToViewportPoint` undoes it for
 * points in front of the camera, so a change to one, mirroring included, must be matched in the
 * other. Results are computed on each call from the current transform and screen size.
 */
#include "engine/Camera.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolt::engine {

namespace {

// Half the view's height at distance 1: 60 degrees gives tan 30°, about 0.577.
float TanHalfFov(float degrees) {
    return std::tan(degrees * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

Camera::Camera() {
    Registry<Camera>::Add(this);
}

Camera::~Camera() {
    Registry<Camera>::Remove(this);
}

void Camera::SetRect(Rect viewport) {
    // Edges are clamped one by one, so a rectangle from x 0.5 to 1.5 is cut to 0.5 to 1, not
    // shifted.
    rect_ = {Clamp01(viewport.xMin), Clamp01(viewport.yMin), Clamp01(viewport.xMax),
             Clamp01(viewport.yMax)};
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Device::ScreenWidth());
    const auto h = static_cast<float>(Device::ScreenHeight());
    return {rect_.xMin * w, rect_.yMin * h, rect_.xMax * w, rect_.yMax * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width() > 0 && r.height() > 0 ? r.width() / r.height() : 1.0f;
}

Vector3 Camera::forward() const {
    return gameObject().transform().TransformDirection({0, 0, 1});
}

Vector3 Camera::up() const {
    return gameObject().transform().TransformDirection({0, 1, 0});
}

Vector3 Camera::right() const {
    return gameObject().transform().TransformDirection({1, 0, 0});
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& t = gameObject().transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale().Scale({1, 1, -1}));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    // With a viewport from pixel 400 to 800, screen x 500 gives 0.25. An empty viewport gives 0
    // and avoids the division.
    const float x = r.width() > 0 ? (screen.x - r.xMin) / r.width() : 0;
    const float y = r.height() > 0 ? (screen.y - r.yMin) / r.height() : 0;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.xMin + viewport.x * r.width(), r.yMin + viewport.y * r.height(), viewport.z};
}

Vector2 Camera::PlaneOffset(Vector2 viewport) const {
    // Moves 0 to 1 onto -1 to 1, with 0 at the centre. For an orthographic size of 5 and aspect 2,
    // viewport (0.75, 0.5) gives x = 0.5 * 5 * 2 = 5 and y = 0.
    float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    if (mirrored_) x = -x;
    const float halfHeight = orthographic ? orthographicSize : TanHalfFov(fieldOfView);
    return {x * halfHeight * aspect(), y * halfHeight};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 o = PlaneOffset({viewport.x, viewport.y});
    const Vector3 position = gameObject().transform().position();
    if (orthographic) return position + right() * o.x + up() * o.y + forward() * viewport.z;
    // The sum is deliberately not normalised: its forward part is 1, so multiplying by z puts the
    // point at depth z along the forward direction, not at distance z along the slanted line.
    return position + (forward() + right() * o.x + up() * o.y) * viewport.z;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 d = world - gameObject().transform().position();
    const float x = Vector3::Dot(d, right()), y = Vector3::Dot(d, up()),
                z = Vector3::Dot(d, forward());
    // In perspective the view grows with distance: at 90 degrees and z 10 the half height is 10,
    // so y 5 lands at viewport 0.75. `abs` keeps it positive behind the camera, where only the
    // returned z is negative. At z 0 it is 0, and the guards below give the centre.
    const float halfHeight =
        orthographic ? orthographicSize : TanHalfFov(fieldOfView) * std::abs(z);
    const float halfWidth = halfHeight * aspect();
    float nx = halfWidth > 0 ? x / halfWidth : 0;
    const float ny = halfHeight > 0 ? y / halfHeight : 0;
    // Flipped while still centred on 0, so viewport x 0.2 becomes 0.8.
    if (mirrored_) nx = -nx;
    return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are all parallel; only their origins differ.
    if (orthographic) return {origin, forward()};
    const Vector2 o = PlaneOffset(viewport);
    return {origin, (forward() + right() * o.x + up() * o.y).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

// If several cameras qualify, the registry's order decides. Callers must handle null.
Camera* Camera::main() {
    for (Camera* c : Registry<Camera>::All())
        if (c->isActiveAndEnabled() && c->gameObject().tag() == kMainCameraTag) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry<Camera>::All())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so that cameras of equal depth keep the registry's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace zolt::engine
