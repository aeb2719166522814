#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <cmath>
#include <numbers>

namespace zolt::engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

bool Unturned(Vector3 euler) {
    return euler.x == 0 && euler.y == 0 && euler.z == 0;
}

// Rotation by Euler angles in the engine's order: z, then x, then y; out of line, as most UI
// objects are unturned and take the check in `Rotate` alone.
[[gnu::noinline]] Vector3 RotateTurned(Vector3 v, Vector3 euler) {
    if (euler.z != 0) {
        float c = std::cos(euler.z * kDegToRad), s = std::sin(euler.z * kDegToRad);
        v = {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
    if (euler.x != 0) {
        float c = std::cos(euler.x * kDegToRad), s = std::sin(euler.x * kDegToRad);
        v = {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
    }
    if (euler.y != 0) {
        float c = std::cos(euler.y * kDegToRad), s = std::sin(euler.y * kDegToRad);
        v = {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
    }
    return v;
}

inline Vector3 Rotate(Vector3 v, Vector3 euler) {
    return Unturned(euler) ? v : RotateTurned(v, euler);
}

inline Vector3 Unrotate(Vector3 v, Vector3 euler) {
    if (Unturned(euler)) return v;
    return Rotate(Rotate(Rotate(v, {0, -euler.y, 0}), {-euler.x, 0, 0}), {0, 0, -euler.z});
}

float SafeInverse(float s) {
    return s == 0 ? 0 : 1 / s;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = Rotate(local.Scale(localScale_), localEulerAngles_) + localPosition_;
    for (const Transform* t = parent(); t; t = t->parent())
        v = Rotate(v.Scale(t->localScale_), t->localEulerAngles_) + t->localPosition_;
    return v;
}

void Transform::Moved() {
    if (GameObject* p = owner_.parent()) p->MarkContentChanged();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo each transform from the root down to this one (position, rotation, scale). The chain
    // is gathered on the stack, so hit tests over many objects allocate nothing; a chain deeper
    // than the stack's share goes on from its parent's answer.
    constexpr int kChain = 64;
    const Transform* chain[kChain];
    int n = 0;
    const Transform* t = this;
    for (; t && n < kChain; t = t->parent()) chain[n++] = t;
    Vector3 v = t ? t->InverseTransformPoint(world) : world;
    while (n > 0) {
        const Transform& at = *chain[--n];
        v = Unrotate(v - at.localPosition_, at.localEulerAngles_);
        v = {v.x * SafeInverse(at.localScale_.x), v.y * SafeInverse(at.localScale_.y),
             v.z * SafeInverse(at.localScale_.z)};
    }
    return v;
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    Vector3 v = Rotate(local, localEulerAngles_);
    for (const Transform* t = parent(); t; t = t->parent()) v = Rotate(v, t->localEulerAngles_);
    return v;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    const Transform* p = parent();
    return Unrotate(p ? p->InverseTransformDirection(world) : world, localEulerAngles_);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation();
    for (const Transform* t = parent(); t; t = t->parent()) q = t->localRotation() * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) s = s.Scale(t->localScale_);
    return s;
}

}  // namespace zolt::engine
