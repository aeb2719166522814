/*
 * Places box colliders in a scene, casts 3D and 2D rays at them, and runs rigid bodies over a few
 * frames, comparing the results with numbers worked out by hand. Colliders and bodies join the
 * simulation by being added as components to objects from the fixture. Queries see the current
 * transform, layer, enabled flag and active flag, so the ray tests change these between casts and
 * expect the next cast to differ. Forces build up through the fixed steps that Step runs inside
 * the frames it advances.
 */
#include "engine/Physics.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsSystem.h"
#include "engine/Rigidbody.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Widget.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

using namespace zolt::engine;
using widgets::BoxCollider;

namespace {

class PhysicsTest : public zolt::test::EngineTest {
protected:
    BoxCollider& Box(const char* name, Vector3 position, Vector3 size) {
        GameObject& o = MakeObject(name);
        o.transform().SetLocalPosition(position);
        auto* box = o.AddComponent<BoxCollider>();
        box->SetSize(size);
        return *box;
    }
    // Starts 100 units in front of the origin with a unit direction, so a hit distance is the z of
    // the face that was met plus 100.
    const Ray forward{{0, 0, -100}, {0, 0, 1}};
};

// Counts its fixed steps and pushes the body by the same amount in each one, so a test can compare
// the number of steps with the speed gained.
class Spinner final : public PhysicsBehaviour {
public:
    Rigidbody* body = nullptr;
    float torque = 0;
    int steps = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        // In Acceleration mode the torque is a change of angular speed per second: a torque of 2
        // adds 2 * 0.02 = 0.04 rad/s in a step. Without a body the steps are still counted.
        if (body) body->AddTorque({0, 0, torque}, ForceMode::Acceleration);
    }
};

}  // namespace

TEST_F(PhysicsTest, ARayHitsTheNearestReachableBox) {
    BoxCollider& far = Box("Far", {0, 0, 20}, {10, 10, 2});
    BoxCollider& near = Box("Near", {0, 0, 10}, {10, 10, 2});
    BoxCollider& aside = Box("Aside", {50, 0, 0}, {10, 10, 2});
    (void)aside;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, &near);
    // Near is 2 deep around z 10, so its front face is at z 9 and the distance is 100 + 9.
    EXPECT_FLOAT_EQ(hit.distance, 109);
    EXPECT_FLOAT_EQ(hit.point.z, 9);

    // A limit of 100 ends the ray at z 0, short of the face at z 9.
    EXPECT_FALSE(Physics::Raycast(forward, hit, 100));  // too short
    near.gameObject().SetLayer(5);
    // The mask has every bit set but bit 5, so Near, now on layer 5, is passed over and the ray
    // goes on to Far behind it.
    ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::kInfinity, ~(1 << 5)));
    EXPECT_EQ(hit.collider, &far);
    // Disabling the component and deactivating its object both take a box out of the query. Aside
    // is still active, but it spans x 45 to 55, away from the ray.
    near.SetEnabled(false);
    far.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward, hit));

    // From inside a box, that box is not hit; an empty ray hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 20}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::Raycast({}, hit));
}

TEST_F(PhysicsTest, BoxesFollowTheirTransformAndWidgets) {
    // A box turned a quarter about y and stretched: its 2-unit depth now lies along x.
    BoxCollider& turned = Box("Turned", {0, 0, 0}, {10, 10, 2});
    turned.gameObject().transform().SetLocalEulerAngles({0, 90, 0});
    turned.gameObject().transform().SetLocalScale({1, 1, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{-100, 0, 0}, {1, 0, 0}}, hit));
    // The depth is 2 * 3 = 6 after scaling, so the face is at x -3 and the distance is 100 - 3.
    EXPECT_NEAR(hit.distance, 97, 1e-2);  // cos 90 degrees in single precision is not 0

    // A collider that follows its widget is the widget's flat rectangle.
    GameObject& button = MakeObject("Button");
    // The widget is 40 wide around x 200, so it covers x 180 to 220: the ray at 210 meets it and
    // the one at 230 passes by.
    button.transform().SetLocalPosition({200, 0, 5});
    button.AddComponent<widgets::Widget>()->SetDimensions(40, 20);
    auto* flat = button.AddComponent<BoxCollider>();
    std::vector<RaycastHit> hits;
    Physics::RaycastAll({{210, 5, 0}, {0, 0, 1}}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, flat);
    EXPECT_FLOAT_EQ(hits[0].distance, 5);
    // The list still holds the earlier hit here; it must come back empty, so RaycastAll replaces
    // the contents and does not append.
    Physics::RaycastAll({{230, 5, 0}, {0, 0, 1}}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(PhysicsTest, TwoDimensionalRaysReportTheirFraction) {
    GameObject& wall = MakeObject("Wall");
    wall.transform().SetLocalPosition({30, 0, 7});  // depth plays no part
    auto* box = wall.AddComponent<BoxCollider2D>();
    box->size = {20, 10};

    // The direction has length 2, yet the distance is in world units: the left edge is at 30 - 10
    // = 20, and the fraction is 20 of the 100 allowed.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_FLOAT_EQ(hit.distance, 20);
    EXPECT_FLOAT_EQ(hit.fraction, 0.2f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 15));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 100));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 100, ~1));  // layer 0 masked out

    // Unlike the 3D ray, a 2D ray that starts inside a box does hit it, at fraction 0.
    hit = Physics2D::Raycast({30, 0}, {1, 0}, 100);  // starting inside
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.fraction, 0);
}

TEST_F(PhysicsTest, AWorldRayMeetsFlatBoxesWhereItCrossesTheirDepth) {
    const auto flat = [&](const char* name, Vector3 position, Vector2 size) -> BoxCollider2D& {
        GameObject& o = MakeObject(name);
        o.transform().SetLocalPosition(position);
        auto* box = o.AddComponent<BoxCollider2D>();
        box->size = size;
        return *box;
    };
    BoxCollider2D& far = flat("Far", {0, 0, 10}, {20, 20});
    // Near covers x 6 to 10 and y -2 to 2, so the ray along x 0 misses it and reaches Far, while
    // one at (8, 1) crosses both.
    BoxCollider2D& near = flat("Near", {8, 0, -10}, {4, 4});
    // Straight down the view: the nearer box where both hold the point.
    RaycastHit2D hit = Physics2D::GetRayIntersection(forward, 1000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &far);
    EXPECT_FLOAT_EQ(hit.distance, 110);
    // The direction has length 2, but the distance is still the 90 units from z -100 to z -10.
    hit = Physics2D::GetRayIntersection({{8, 1, -100}, {0, 0, 2}}, 1000);
    EXPECT_EQ(hit.collider, &near);
    EXPECT_FLOAT_EQ(hit.distance, 90);
    EXPECT_FLOAT_EQ(hit.point.y, 1);
    // Too short, masked out, behind the start, or along the plane: nothing.
    EXPECT_FALSE(Physics2D::GetRayIntersection({{8, 1, -100}, {0, 0, 1}}, 80));
    near.gameObject().SetLayer(3);
    EXPECT_EQ(Physics2D::GetRayIntersection({{8, 1, -100}, {0, 0, 1}}, 1000, ~(1 << 3)).collider,
              &far);
    EXPECT_FALSE(Physics2D::GetRayIntersection({{0, 0, 50}, {0, 0, 1}}, 1000));
    EXPECT_FALSE(Physics2D::GetRayIntersection({{0, 0, 10}, {1, 0, 0}}, 1000));
    // A slanted ray meets the box where it crosses its depth.
    EXPECT_FALSE(Physics2D::GetRayIntersection({{-120, 0, 0}, {10, 0, 1}}, 10000));
    // This ray gains 10 in x for 1 in z, so it is at x 5 when it reaches z 10, inside Far. The one
    // before it is at x -20 there, outside.
    EXPECT_EQ(Physics2D::GetRayIntersection({{-95, 0, 0}, {10, 0, 1}}, 10000).collider, &far);
}

TEST_F(PhysicsTest, AChildStartsOnItsParentsLayer) {
    GameObject& parent = MakeObject("Parent");
    parent.SetLayer(8);
    GameObject& child = parent.AddChild("Child");
    EXPECT_EQ(child.layer(), 8);
    EXPECT_EQ(child.AddChild("Grandchild").layer(), 8);
    parent.SetLayer(2);
    EXPECT_EQ(child.layer(), 8);  // made earlier: kept
    EXPECT_EQ(MakeObject("Root").layer(), 0);
}

// Frames of 1/30 s: 3 frames are 0.1 s, five physics steps of 0.02 s.
TEST_F(PhysicsTest, ATorqueInAccelerationModeActsOnEveryStep) {
    GameObject& rock = MakeObject("Rock");
    auto* body = rock.AddComponent<Rigidbody>();
    // Without drag the speed is exactly the sum of the steps: 5 * 0.04 = 0.2.
    body->angularDrag = 0;
    auto* spinner = rock.AddComponent<Spinner>();
    spinner->body = body;
    spinner->torque = 2;
    Step(3);
    EXPECT_EQ(spinner->steps, 5);
    EXPECT_NEAR(body->angularVelocity().z, 0.2f, 1e-5);
    // Turned by 0.02 * (0.04 + 0.08 + ... + 0.2) radians.
    const float radians = 0.02f * (0.04f + 0.08f + 0.12f + 0.16f + 0.2f);
    // The sum uses the speed after each step's torque, so the speed is updated before the
    // rotation. It comes to 0.012 radians, about 0.69 degrees.
    EXPECT_NEAR(rock.transform().localEulerAngles().z, radians * 180 / std::numbers::pi_v<float>,
                1e-3);

    spinner->SetEnabled(false);
    body->angularDrag = 1;
    Step(3);
    EXPECT_EQ(spinner->steps, 5);
    EXPECT_LT(body->angularVelocity().z, 0.2f);
    // VelocityChange acts at once, without a Step: 1 is added to what the drag has left of the
    // 0.2.
    body->AddTorque({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_GT(body->angularVelocity().z, 1);
}

TEST_F(PhysicsTest, TheCollidersLeftAfterRemovalsKeepTheirCreationOrder) {
    const auto names = [] {
        std::vector<std::string> out;
        for (BoxCollider* c : BoxCollider::All()) out.push_back(c->name());
        return out;
    };
    std::vector<BoxCollider*> boxes;
    for (const char* name : {"A", "B", "C", "D", "E"}) boxes.push_back(&Box(name, {}, {1, 1, 1}));
    Object::DestroyImmediate(boxes[0]);  // the first, a middle one and the last go
    // This destroys the whole object, while the calls around it destroy just the component; both
    // must take the collider off the list. Filling the gap with the last entry would break the
    // order: removing A would give E, B, C, D.
    Object::DestroyImmediate(&boxes[2]->gameObject());
    Object::DestroyImmediate(boxes[4]);
    Box("F", {}, {1, 1, 1});
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "D", "F"}));
    Object::DestroyImmediate(boxes[1]);
    EXPECT_EQ(names(), (std::vector<std::string>{"D", "F"}));
}
