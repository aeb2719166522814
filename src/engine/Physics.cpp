/*
 * Each cast walks all box colliders, drops those that are inactive or masked out, and leaves the
 * geometry to Intersect. That maps the ray into the collider's own space and cuts it by the box's
 * three pairs of faces in turn, so a rotated box needs no special case.
 */
#include "engine/Physics.h"

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine {

namespace {

bool Reachable(const widgets::BoxCollider& c, int mask) {
    return c.isActiveAndEnabled() && Physics::InLayerMask(c.gameObject().layer(), mask);
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

bool Physics::Intersect(const widgets::BoxCollider& collider, const Ray& ray, float maxDistance,
                        float& distance) {
    if (ray.direction.Magnitude() == 0) return false;
    Rect r;
    if (!collider.LocalRect(r)) return false;
    const float halfDepth = collider.size().z * 0.5f;
    // With no depth both faces coincide, and the z interval shrinks to one point, which Slab still
    // accepts.
    const float zLow = collider.center().z - halfDepth, zHigh = collider.center().z + halfDepth;
    // The line in the object's own space: the mapping is affine, so the parameter along the ray
    // (the world distance) is the same on both sides.
    const Transform& t = collider.gameObject().transform();
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    // Must stay unnormalised: under a scale of 2, a world step of 1 is 0.5 here, so a face 3 local
    // units away comes out at 6 world units.
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    float enter = -Physics::kInfinity, exit = Physics::kInfinity;
    if (!detail::Slab(o.x, d.x, r.xMin, r.xMax, enter, exit) ||
        !detail::Slab(o.y, d.y, r.yMin, r.yMax, enter, exit) ||
        !detail::Slab(o.z, d.z, zLow, zHigh, enter, exit))
        return false;
    // For z from -1 to 1 and a ray along +z, a start at -5 enters at 4, while a start at 0 enters
    // at -1 and is refused. The finite test also stops NaN, which passes both comparisons.
    if (enter < 0 || enter > maxDistance || !std::isfinite(enter)) return false;
    distance = enter;
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    for (widgets::BoxCollider* c : widgets::BoxCollider::All()) {
        float d = 0;
        if (!Reachable(*c, layerMask) || !Intersect(*c, ray, maxDistance, d)) continue;
        // On a tie the earlier collider stays. Without any hit, the caller's `hit` is left
        // untouched.
        if (found && d >= hit.distance) continue;
        hit = {c, ray.GetPoint(d), d};
        found = true;
    }
    return found;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                         int layerMask) {
    hits.clear();
    for (widgets::BoxCollider* c : widgets::BoxCollider::All()) {
        float d = 0;
        if (Reachable(*c, layerMask) && Intersect(*c, ray, maxDistance, d))
            hits.push_back({c, ray.GetPoint(d), d});
    }
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, hits, maxDistance, layerMask);
    return hits;
}

}  // namespace zolt::engine
