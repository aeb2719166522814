#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace zolt::engine;
using TransformTest = zolt::test::EngineTest;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(TransformTest, ComposesParentsAndSetsWorldPositionBack) {
    GameObject& root = MakeObject("Root");
    GameObject& child = MakeObject("Child", &root);
    root.transform().SetLocalPosition({10, 0, 0});
    root.transform().SetLocalScale({2, 2, 1});
    root.transform().SetLocalEulerAngles({0, 0, 90});
    child.transform().SetLocalPosition({1, 0, 0});
    // scaled to (2,0), turned a quarter to (0,2), moved to (10,2)
    ExpectNear(child.transform().position(), {10, 2, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});

    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
    ExpectNear(child.transform().position(), {10, 4, 0});

    // The UI's flip about the vertical axis mirrors x.
    GameObject& flipped = MakeObject("Flipped");
    flipped.transform().SetLocalEulerAngles({0, -180, 0});
    GameObject& inner = MakeObject("Inner", &flipped);
    inner.transform().SetLocalPosition({3, 1, 0});
    ExpectNear(inner.transform().position(), {-3, 1, 0});

    // Back into a transform's own space: the inverse of TransformPoint.
    ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({5, -2, 1})),
               {5, -2, 1});
    ExpectNear(inner.transform().InverseTransformPoint({-4, 1, 0}), {1, 0, 0});
}

// Rotations as quaternions agree with the Euler angles the transform keeps, in both directions,
// and compose through the parents; look rotations face their direction with up kept upright.
TEST_F(TransformTest, RotationsAndLookRotations) {
    const Vector3 angles[] = {{0, 45, 0}, {30, 60, 10}, {350, 200, 90}, {90, 30, 0}};
    for (const Vector3 e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        GameObject& o = MakeObject("Turned");
        o.transform().SetLocalEulerAngles(e);
        // The same rotation of a point as the transform's own.
        ExpectNear(q * Vector3{1, 2, 3}, o.transform().TransformDirection({1, 2, 3}));
        // Angles read back give the same rotation.
        ExpectNear(Quaternion::Euler(q.eulerAngles()) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
    }
    ExpectNear(Quaternion::Euler({30, 60, 10}).eulerAngles(), {30, 60, 10});

    GameObject& parent = MakeObject("Parent");
    GameObject& child = MakeObject("Child", &parent);
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    child.transform().SetLocalRotation(Quaternion::Euler({0, 45, 0}));
    ExpectNear(child.transform().localEulerAngles(), {0, 45, 0});
    ExpectNear(child.transform().rotation() * Vector3{0, 0, 1},
               child.transform().TransformDirection({0, 0, 1}));
    child.transform().SetRotation(Quaternion::identity());
    ExpectNear(child.transform().localEulerAngles(), {0, 270, 0});
    ExpectNear(child.transform().TransformDirection({0, 0, 1}), {0, 0, 1});

    // Facing +x with world up: forward +x, up +y, right -z.
    const Quaternion look = Quaternion::LookRotation({2, 0, 0});
    ExpectNear(look * Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(look * Vector3{0, 1, 0}, {0, 1, 0});
    ExpectNear(look.eulerAngles(), {0, 90, 0});
    // Down and away: up stays in the vertical plane of the direction.
    const Vector3 dir = Vector3{0, -1, 1}.Normalized();
    const Quaternion down = Quaternion::LookRotation(dir);
    ExpectNear(down * Vector3{0, 0, 1}, dir);
    ExpectNear(down * Vector3{1, 0, 0}, {1, 0, 0});
    // A forward along the up, and none at all.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3{0, 0, 1}, {0, 1, 0});
    ExpectNear(Quaternion::LookRotation({0, 0, -1}, {0, 0, 1}) * Vector3{0, 0, 1}, {0, 0, -1});
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::identity());
}
