#include "engine/canvas/RectTransform.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::canvas {

void RectTransform::SetSize(Vector2 size) {
    size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

Rect RectTransform::rect() const {
    const float x = -pivot.x * size_.x, y = -pivot.y * size_.y;
    return Rect::FromSize(x, y, size_.x, size_.y);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

Vector3 RectTransform::forward() const {
    return gameObject().transform().TransformDirection({0, 0, 1});
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                       const Camera* camera, Vector2& local) {
    const Ray ray =
        camera ? camera->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, 0}, {0, 0, 1}};
    const Vector3 normal = rect.forward();
    const float along = Vector3::Dot(normal, ray.direction);
    if (std::abs(along) < 1e-12f) return false;
    const Vector3 origin = rect.gameObject().transform().position();
    const float t = Vector3::Dot(normal, origin - ray.origin) / along;
    if (camera && t < 0) return false;
    const Vector3 l = rect.gameObject().transform().InverseTransformPoint(ray.GetPoint(t));
    local = {l.x, l.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect.rect().Contains(local);
}

}  // namespace zolt::engine::canvas
