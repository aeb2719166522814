/*
 * Both casts normalise the direction, walk every 2D collider and keep the nearest hit, the earlier
 * collider winning a tie. They differ in the test: Raycast clips a line in the plane against the
 * rectangle's sides, while GetRayIntersection finds where the ray crosses the collider's depth and
 * asks whether the rectangle holds that point.
 */
#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine {

namespace {

// Where the line enters the box (0 when it starts inside); false when it misses within `length`.
bool Enter(const BoxCollider2D& c, Vector2 origin, Vector2 direction, float length, float& at) {
    const Transform& t = c.gameObject().transform();
    // The cast runs at world depth 0, and local z is ignored below, so for an unrotated object its
    // own depth makes no difference.
    const Vector3 o3 = t.InverseTransformPoint({origin.x, origin.y, 0});
    const Vector3 d3 =
        t.InverseTransformPoint({origin.x + direction.x, origin.y + direction.y, 0}) - o3;
    const float hx = c.size.x * 0.5f, hy = c.size.y * 0.5f;
    float enter = -Physics::kInfinity, exit = Physics::kInfinity;
    if (!detail::Slab(o3.x, d3.x, c.offset.x - hx, c.offset.x + hx, enter, exit) ||
        !detail::Slab(o3.y, d3.y, c.offset.y - hy, c.offset.y + hy, enter, exit))
        return false;
    // For x from -1 to 1 and a cast along +x, a start at 3 gives -4 to -2, a box wholly behind. A
    // start at 0 gives -1 to 1, which counts as a hit at 0.
    if (exit < 0) return false;
    at = std::max(enter, 0.0f);
    return at <= length && std::isfinite(at);
}

// Whether the world point lies in the collider's rectangle.
bool Holds(const BoxCollider2D& c, Vector3 world) {
    const Vector3 local = c.gameObject().transform().InverseTransformPoint(world);
    const float hx = c.size.x * 0.5f, hy = c.size.y * 0.5f;
    return local.x >= c.offset.x - hx && local.x <= c.offset.x + hx &&
           local.y >= c.offset.y - hy && local.y <= c.offset.y + hy;
}

}  // namespace

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    RaycastHit2D best;
    const float m = ray.direction.Magnitude();
    // Written as negations so that NaN is turned away too.
    if (!(m > 0) || !(distance >= 0)) return best;
    const Vector3 unit = ray.direction * (1 / m);
    if (unit.z == 0) return best;  // along the plane: crosses no depth
    for (BoxCollider2D* c : BoxCollider2D::All()) {
        if (!c->isActiveAndEnabled() || !Physics::InLayerMask(c->gameObject().layer(), layerMask))
            continue;
        const float depth = c->gameObject().transform().position().z;
        // Depth is gained at unit.z per unit of travel: from z -10 to a collider at z 10 with
        // unit.z 0.5, the distance is 40. A negative result means the plane lies behind the
        // origin.
        const float at = (depth - ray.origin.z) / unit.z;
        if (!(at >= 0) || at > distance || !std::isfinite(at)) continue;
        // Tested before Holds, so a collider that cannot win costs no point mapping.
        if (best && at >= best.distance) continue;
        const Vector3 point = ray.origin + unit * at;
        if (!Holds(*c, point)) continue;
        best.collider = c;
        best.distance = at;
        best.point = {point.x, point.y};
        best.fraction = 0;
    }
    return best;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    const float m = direction.Magnitude();
    if (!(m > 0) || !(distance >= 0)) return best;
    const Vector2 unit = direction * (1 / m);
    for (BoxCollider2D* c : BoxCollider2D::All()) {
        if (!c->isActiveAndEnabled() || !Physics::InLayerMask(c->gameObject().layer(), layerMask))
            continue;
        float at = 0;
        if (!Enter(*c, origin, unit, distance, at)) continue;
        if (best && at >= best.distance) continue;
        best.collider = c;
        best.distance = at;
        best.point = origin + unit * at;
        // A hit at 3 in a cast of 12 gives 0.25. The guard keeps a cast of length 0 from dividing
        // 0 by 0.
        best.fraction = std::isfinite(distance) && distance > 0 ? at / distance : 0;
    }
    return best;
}

}  // namespace zolt::engine
