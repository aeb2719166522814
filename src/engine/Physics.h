// `Physics`: ray casts against the scene's box colliders (widgets/BoxCollider.h, the one collider
// type the engine has: the toolkit's touch areas and the game's blocking boxes alike). A collider
// is a box in its object's own space, `center` plus or minus half its `size` (a collider that
// follows its widget is the widget's rectangle with no depth: a flat box), carried into the world
// by the object's transform. A ray reaches a collider that is enabled, on an object active in
// the hierarchy whose layer is in the mask, where it enters the box within `maxDistance`; a ray
// that starts inside a box does not hit it. Distances are in world units along the ray's
// (unit-length) direction; an empty ray hits nothing. Linear in the number of colliders; nothing
// is allocated beyond the caller's result list. Main thread only.
#pragma once

#include "engine/Math.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zolt::engine {

class GameObject;

namespace widgets {
class BoxCollider;
}

namespace detail {
// Narrows [enter, exit] to where the line origin + t * direction lies between `low` and `high` on
// one axis; false once the interval is empty.
inline bool Slab(float origin, float direction, float low, float high, float& enter, float& exit) {
    if (direction == 0) return origin >= low && origin <= high;
    float t1 = (low - origin) / direction, t2 = (high - origin) / direction;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    return enter <= exit;
}
}  // namespace detail

struct RaycastHit {
    widgets::BoxCollider* collider = nullptr;
    Vector3 point{};
    float distance = 0;
    GameObject* gameObject() const;
};

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit; false when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    // Every hit, in collider order (not sorted), into `hits` (emptied first; its capacity kept).
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits,
                           float maxDistance = kInfinity, int layerMask = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);

    static constexpr bool InLayerMask(int layer, int mask) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }

    // Where `ray` enters the collider's box (see above); false when it does not within
    // `maxDistance`.
    static bool Intersect(const widgets::BoxCollider& collider, const Ray& ray, float maxDistance,
                          float& distance);
};

}  // namespace zolt::engine
