// `Physics2D`: ray casts of the 2D physics against the box colliders of BoxCollider2D.h, in the
// world's x-y plane. A ray reaches a collider that is enabled, on an active object whose layer is
// in the mask; one that starts inside a box hits it at once (fraction 0). The result is the
// nearest hit with its point, its distance and its fraction of the cast's length; a hit that
// found nothing converts to false. The direction is normalised; a zero one hits nothing.
// `GetRayIntersection` casts a ray of the 3D world (a camera's ray through a screen point) at the
// same colliders: each lies in the x-y plane at its object's world depth, and the ray hits the
// nearest one whose rectangle holds the point where it crosses that plane within `distance`
// (the distance along the ray; the fraction stays 0). Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Physics.h"

namespace zolt::engine {

class BoxCollider2D;
class GameObject;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector2 point{};
    float distance = 0;
    float fraction = 0;  // distance / the cast's length (0 for an endless cast)
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = Physics::kInfinity,
                                int layerMask = Physics::kAllLayers);
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Physics::kInfinity,
                                           int layerMask = Physics::kAllLayers);
};

}  // namespace zolt::engine
