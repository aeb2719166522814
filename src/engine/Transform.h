// The placement of a game object: local position, rotation (Euler angles in degrees, applied
// z, then x, then y, as the UI needs: mostly a flip about the vertical axis) and scale, relative
// to the parent. World values are computed on demand by walking the parents (the UI trees are
// shallow; nothing is cached, so a parent change never leaves a stale value). A change of the local
// values marks the parent's content changed (GameObject::contentStamp), which is what measures of
// a subtree cache against. Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Quaternion.h"

namespace zolt::engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Moved();
    }
    Vector3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 e) {
        if (e == localEulerAngles_) return;
        localEulerAngles_ = e;
        Moved();
    }
    // The local Euler angles as a rotation, and back (read again as angles of 0 to 360).
    Quaternion localRotation() const { return Quaternion::Euler(localEulerAngles_); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.eulerAngles()); }
    // The rotation in the world: the parents' rotations, then this one's.
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        Moved();
    }

    // Parent's world transform applied to a local point.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 position() const { return TransformPoint({}); }
    // Sets the world position by moving the local one through the parent's inverse.
    void SetPosition(Vector3 world);
    // A direction rotated from local to world space by this node's and its parents' rotations
    // alone (no scale, no position), and the inverse mapping.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    // A world point in this transform's own space (the inverse of TransformPoint); a zero scale
    // on an axis maps that axis to 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Product of the scales from the root down (rotation ignored: UI scales are axis aligned).
    Vector3 lossyScale() const;

    Transform* parent() const;

private:
    // Tells the parent's content stamp (the object's own content, in its own space, is unmoved).
    void Moved();

    GameObject& owner_;
    Vector3 localPosition_{};
    Vector3 localEulerAngles_{};
    Vector3 localScale_ = Vector3::One();
};

}  // namespace zolt::engine
