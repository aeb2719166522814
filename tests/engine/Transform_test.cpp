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
