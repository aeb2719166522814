#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolt::engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Degrees360(float radians) {
    float d = std::fmod(radians * kRadToDeg, 360.0f);
    if (d < 0) d += 360.0f;
    // -0.00001 wraps to 360; read as 0.
    return d >= 360.0f ? 0.0f : d;
}

// From an orthonormal basis given as the columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    return q;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 a = axis.Normalized();
    if (a == Vector3{}) return identity();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3{}) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.Magnitude() < 1e-6f) {
        // No up to keep: the shortest turn of +z onto the forward.
        const Vector3 axis = Vector3::Cross({0, 0, 1}, f);
        if (axis.Magnitude() < 1e-6f) return f.z > 0 ? identity() : AngleAxis(180, {0, 1, 0});
        return AngleAxis(std::acos(std::clamp(f.z, -1.0f, 1.0f)) * kRadToDeg, axis);
    }
    r = r.Normalized();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Vector3 Quaternion::eulerAngles() const {
    // The rotation matrix's entries that the order z, x, y leaves readable.
    const float m12 = 2 * (y * z - x * w);
    const float m10 = 2 * (x * y + z * w), m11 = 1 - 2 * (x * x + z * z);
    // cos x from the row that keeps it, so that x stays exact near a quarter turn.
    const float cosX = std::hypot(m10, m11);
    const float ax = std::atan2(-m12, cosX);
    if (cosX < 1e-4f) {
        // Gimbal lock: y and z turn about the same axis; all of it goes to y.
        const float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - y * w);
        return {Degrees360(ax), Degrees360(std::atan2(-m20, m00)), 0};
    }
    const float m02 = 2 * (x * z + y * w), m22 = 1 - 2 * (x * x + y * y);
    return {Degrees360(ax), Degrees360(std::atan2(m02, m22)), Degrees360(std::atan2(m10, m11))};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2 q x (q x v + w v), q the vector part.
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2;
    return v + t * w + Vector3::Cross(q, t);
}

}  // namespace zolt::engine
