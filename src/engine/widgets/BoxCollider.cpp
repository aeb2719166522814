/*
 * Decides where an object can be touched, in its local space: an explicit size wins, then the
 * widget on the same object, and otherwise there is no box. LocalRect makes that choice, and
 * Contains and worldCenter build on its answer. Registration follows the object's lifetime, not
 * its enabled flag, so All also returns colliders that are switched off.
 */
#include "engine/widgets/BoxCollider.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/widgets/Widget.h"

namespace zolt::engine::widgets {

BoxCollider::BoxCollider() {
    Registry<BoxCollider>::Add(this);
}

BoxCollider::~BoxCollider() {
    Registry<BoxCollider>::Remove(this);
}

const std::vector<BoxCollider*>& BoxCollider::All() {
    return Registry<BoxCollider>::All();
}

Vector3 BoxCollider::size() const {
    if (hasSize_) return size_;
    if (const Widget* w = gameObject().GetComponent<Widget>())
        return {static_cast<float>(w->width()), static_cast<float>(w->height()), 0};
    return {};
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    hasSize_ = true;
}

bool BoxCollider::LocalRect(Rect& out) const {
    if (hasSize_) {
        // Half extents: size 100 by 40 around center (10, 0) spans x -40 to 60 and y -20 to 20.
        // The widget branch below ignores center_.
        const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
        out = {center_.x - hx, center_.y - hy, center_.x + hx, center_.y + hy};
        return true;
    }
    if (const Widget* w = gameObject().GetComponent<Widget>()) {
        out = w->localRect();
        return true;
    }
    return false;
}

bool BoxCollider::Contains(Vector3 worldPoint) const {
    Rect r;
    if (!LocalRect(r)) return false;
    const Vector3 l = gameObject().transform().InverseTransformPoint(worldPoint);
    return r.Contains({l.x, l.y});
}

Vector3 BoxCollider::worldCenter() const {
    Rect r;
    if (!LocalRect(r)) return gameObject().transform().position();
    return gameObject().transform().TransformPoint(
        {(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f, 0});
}

void BoxCollider::Describe(std::string& line) const {
    line += enabled() ? " [collider]" : " [collider off]";
}

}  // namespace zolt::engine::widgets
