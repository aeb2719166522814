// `Quaternion`: a rotation in 3D as a unit quaternion, for objects that face a direction (a march
// heading for its target, a label turned towards the camera). Transforms keep Euler angles
// (Transform.h); `Euler` and `eulerAngles` convert in the same order (z, then x, then y), so a
// rotation set through a quaternion reads back as the angles that give it. Angles in degrees.
// Plain value; any thread.
#pragma once

#include "engine/Math.h"

namespace zolt::engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // About `axis` (any length but zero; zero gives the identity) by `degrees`.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation of the Euler angles: z first, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    // The rotation that turns +z onto `forward` and +y as close to `upwards` as it can. A zero
    // forward gives the identity; an up along the forward gives the shortest turn of +z onto it.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = {0, 1, 0});
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Euler angles (each 0 to 360) of the order above; at a quarter turn about x, z reads 0.
    Vector3 eulerAngles() const;

    // The rotation `o` then this one.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace zolt::engine
