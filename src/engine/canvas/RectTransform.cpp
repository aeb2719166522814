/*
 * Maps between screen points, world space and a rectangle's own plane. The containment and
 * local-point tests both end in `LocalPointOf`, which meets a ray with the plane and converts the
 * meeting point to local units, so they agree on what the pointer touches. A null camera means
 * world units are pixels throughout.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::canvas {

void RectTransform::SetSize(Vector2 size) {
    // Clamping keeps the minimum edges of `rect()` from passing the maximum ones.
    size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

Rect RectTransform::rect() const {
    // The pivot is the local origin: width 200 with pivot 0.25 spans x from -50 to 150.
    const float x = -pivot.x * size_.x, y = -pivot.y * size_.y;
    return Rect::FromSize(x, y, size_.x, size_.y);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

std::array<Vector2, 4> RectTransform::GetScreenCorners(const Camera* camera) const {
    const auto world = GetWorldCorners();
    return {WorldToScreenPoint(camera, world[0]), WorldToScreenPoint(camera, world[1]),
            WorldToScreenPoint(camera, world[2]), WorldToScreenPoint(camera, world[3])};
}

Vector3 RectTransform::forward() const {
    return gameObject().transform().TransformDirection({0, 0, 1});
}

Ray RectTransform::PointerRay(Vector2 screen, const Camera* camera) {
    // The overlay ray starts at z = 0, so a rectangle at negative z lies behind its origin; that
    // is why callers without a camera pass false for `inFrontOnly`.
    return camera ? camera->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, 0}, {0, 0, 1}};
}

namespace {

bool LocalPointOf(const RectTransform& rect, const Ray& ray, bool inFrontOnly, Vector2& local) {
    const Transform& t = rect.gameObject().transform();
    const Vector3 normal = t.TransformDirection({0, 0, 1});
    const float along = Vector3::Dot(normal, ray.direction);
    // A ray almost parallel to the plane is refused before the division, and `local` is left
    // untouched.
    if (std::abs(along) < 1e-12f) return false;
    const float distance = Vector3::Dot(normal, t.position() - ray.origin) / along;
    if (inFrontOnly && distance < 0) return false;
    // The inverse transform brings the point into the units of `size_`, so it can be compared with
    // `rect()` directly.
    const Vector3 l = t.InverseTransformPoint(ray.GetPoint(distance));
    local = {l.x, l.y};
    return true;
}

}  // namespace

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                       const Camera* camera, Vector2& local) {
    return LocalPointOf(rect, PointerRay(screen, camera), camera != nullptr, local);
}

bool RectTransform::RectangleContainsRay(const RectTransform& rect, const Ray& ray,
                                         bool inFrontOnly) {
    Vector2 local;
    // The order matters: `local` has a value only once `LocalPointOf` has returned true.
    return LocalPointOf(rect, ray, inFrontOnly, local) && rect.rect().Contains(local);
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera) {
    return RectangleContainsRay(rect, PointerRay(screen, camera), camera != nullptr);
}

}  // namespace zolt::engine::canvas
