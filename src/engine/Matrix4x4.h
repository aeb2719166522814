// `Matrix4x4`: an affine transform in 4 x 4 form (rows of columns, points as columns), for the
// camera's mapping from its own space to the world. Plain value; any thread.
#pragma once

#include "engine/Math.h"
#include "engine/Quaternion.h"

namespace zolt::engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Scale, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        const Vector3 c0 = rotation * Vector3{scale.x, 0, 0};
        const Vector3 c1 = rotation * Vector3{0, scale.y, 0};
        const Vector3 c2 = rotation * Vector3{0, 0, scale.z};
        Matrix4x4 r;
        r.m[0][0] = c0.x, r.m[0][1] = c1.x, r.m[0][2] = c2.x, r.m[0][3] = position.x;
        r.m[1][0] = c0.y, r.m[1][1] = c1.y, r.m[1][2] = c2.y, r.m[1][3] = position.y;
        r.m[2][0] = c0.z, r.m[2][1] = c1.z, r.m[2][2] = c2.z, r.m[2][3] = position.z;
        return r;
    }
    // A point (w = 1) through the affine part.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // A direction (w = 0): no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

}  // namespace zolt::engine
