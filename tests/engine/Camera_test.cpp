#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/widgets/DraggableCamera.h"
#include "engine/widgets/EventCamera.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zolt::engine;
using zolt::test::ExpectNear;

namespace {

class CameraTest : public zolt::test::EngineTest {
protected:
    CameraTest() { Device::SetScreenSize(1000, 2000); }
    ~CameraTest() override { Device::Reset(); }

    Camera& Make(const char* name, bool orthographic) {
        auto* c = MakeObject(name).AddComponent<Camera>();
        c->orthographic = orthographic;
        return *c;
    }
};

}  // namespace

// An orthographic camera of size 5 on a 1000 x 2000 screen shows 5 x 10 world units around its
// position; a letterboxed viewport maps the band's pixels only, and a mirror flips x.
TEST_F(CameraTest, OrthographicMappingFollowsTheViewportAndTheMirror) {
    Camera& c = Make("Camera", true);
    c.gameObject().transform().SetLocalPosition({10, 20, -10});
    EXPECT_FLOAT_EQ(c.aspect(), 0.5f);
    ExpectNear(c.ScreenToWorldPoint({1000, 2000, 10}), {12.5f, 25, 0});
    ExpectNear(c.ScreenToWorldPoint({0, 0, 10}), {7.5f, 15, 0});
    ExpectNear(c.WorldToScreenPoint({12.5f, 25, 0}), {1000, 2000, 10});

    c.SetRect(Rect::FromSize(0, 0.25f, 1, 0.5f));  // the band from y 500 to 1500
    EXPECT_EQ(c.pixelRect(), Rect::FromSize(0, 500, 1000, 1000));
    EXPECT_FLOAT_EQ(c.aspect(), 1);
    ExpectNear(c.ScreenToViewportPoint({500, 500, 0}), {0.5f, 0, 0});
    ExpectNear(c.ScreenToWorldPoint({1000, 1500, 0}), {15, 25, -10});

    c.SetProjectionMirrored(true);
    ExpectNear(c.ScreenToWorldPoint({1000, 1500, 0}), {5, 25, -10});
    ExpectNear(c.WorldToViewportPoint({5, 25, 0}), {1, 1, 10});

    const Ray ray = c.ScreenPointToRay({500, 1000});
    ExpectNear(ray.origin, {10, 20, -10 + c.nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, PerspectiveRaysSpreadByTheFieldOfView) {
    Camera& c = Make("Camera", false);
    c.fieldOfView = 90;  // half the view's height equals the distance
    c.gameObject().transform().SetLocalEulerAngles({0, 90, 0});  // looking along +x
    ExpectNear(c.forward(), {1, 0, 0});
    const Ray centre = c.ScreenPointToRay({500, 1000});
    ExpectNear(centre.direction, {1, 0, 0});
    ExpectNear(c.ViewportToWorldPoint({0.5f, 1, 4}), {4, 4, 0});
    ExpectNear(c.WorldToViewportPoint({4, 4, 0}), {0.5f, 1, 4});
    const Ray top = c.ViewportPointToRay({0.5f, 1});
    ExpectNear(top.direction, Vector3{1, 1, 0}.Normalized());
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    Camera& ui = Make("UI", true);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = Make("First", true);
    Camera& second = Make("Second", true);
    first.gameObject().SetTag("MainCamera");
    second.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    ui.depth = 5;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&second, &ui}));
}

TEST_F(CameraTest, TheDraggableCameraMovesAgainstTheDragByItsScale) {
    Camera& c = Make("Camera", true);
    auto* drag = c.gameObject().AddComponent<widgets::DraggableCamera>();
    drag->scale = {2, 3};
    drag->Drag({10, -5});
    ExpectNear(c.gameObject().transform().localPosition(), {-20, 15, 0});
    drag->SetEnabled(false);
    drag->Drag({10, 10});
    ExpectNear(c.gameObject().transform().localPosition(), {-20, 15, 0});
}

TEST_F(CameraTest, TheEventCameraReachesTheLayersOfBothMasks) {
    Camera& c = Make("Camera", true);
    auto* events = c.gameObject().AddComponent<widgets::EventCamera>();
    c.cullingMask = 0b0110;
    events->eventReceiverMask = 0b1100;
    EXPECT_EQ(events->RayMask(), 0b0100);
    c.nearClipPlane = 1;
    c.farClipPlane = 51;
    EXPECT_FLOAT_EQ(events->RayLength(), 50);
    events->rangeDistance = 7;
    EXPECT_FLOAT_EQ(events->RayLength(), 7);
}

// A camera tilted 45 degrees down over the ground: its camera-to-world matrix sends camera space's
// -z (the view direction) along its forward, and a screen point at a depth lands at that distance
// along the ray through it.
TEST_F(CameraTest, CameraToWorldMatrixAndScreenPointsAtADepth) {
    Camera& c = Make("Camera", false);
    c.fieldOfView = 90;
    c.gameObject().transform().SetLocalPosition({1, 10, -10});
    c.gameObject().transform().SetLocalEulerAngles({45, 0, 0});
    const Matrix4x4 m = c.cameraToWorldMatrix();
    ExpectNear(m.MultiplyVector({0, 0, -1}), c.forward());
    ExpectNear(m.MultiplyVector({1, 0, 0}), {1, 0, 0});
    ExpectNear(m.MultiplyPoint3x4({0, 0, 0}), {1, 10, -10});
    const float d = 10 * std::sqrt(2.0f);
    ExpectNear(m.MultiplyPoint3x4({0, 0, -d}), {1, 0, 0});
    // The screen's centre at that depth is the ground point the camera looks at.
    ExpectNear(c.ScreenToWorldPoint({500, 1000, d}), {1, 0, 0});
    // Off-screen points extrapolate: the viewport's top edge and its mirror below.
    const Vector3 top = c.ScreenToWorldPoint({500, 2000, 1});
    ExpectNear(top, Vector3{1, 10, -10} + c.forward() + c.up());
}
