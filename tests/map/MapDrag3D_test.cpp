// The 3D map's drags: the finger's and the mouse's steps move the map parent under the fixed
// camera by the world units per pixel, and a release glides on, slowing until below a pixel per
// frame; a new finger adds to a glide, a mouse press stops it.
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "map/AR/MapDrag.h"
#include "map/AR/MapScroller.h"
#include "map/AR/MapTouchModule.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class MapDrag3D : public EngineTest {
protected:
    MapDrag3D()
        : savedWidth(engine::Device::ScreenWidth()), savedHeight(engine::Device::ScreenHeight()) {
        engine::Device::SetScreenSize(kWidth, kHeight);
        // The game's camera: above the map, looking down at 45 degrees along +z.
        GameObject& cameraObject = MakeObject("AR Camera");
        cameraObject.transform().SetLocalPosition({0, 7.0710678f, -7.0710678f});
        cameraObject.transform().SetLocalEulerAngles({45, 0, 0});
        camera = cameraObject.AddComponent<engine::Camera>();
        parent = &MakeObject("Map Parent", &MakeObject("Map Container"));
    }
    ~MapDrag3D() override { engine::Device::SetScreenSize(savedWidth, savedHeight); }

    AR::MapTouchModule& Touch() {
        auto* module = MakeObject("Touch").AddComponent<AR::MapTouchModule>();
        module->arCamera = camera;
        module->mapParent = parent;
        Step();
        return *module;
    }
    AR::MapScroller& Mouse() {
        auto* scroller = MakeObject("Mouse").AddComponent<AR::MapScroller>();
        scroller->arCamera = camera;
        scroller->mapParent = parent;
        Step();
        return *scroller;
    }
    Vector3 At() const { return parent->transform().localPosition(); }
    // Frames until the glide ends.
    template <typename Drag>
    int GlideFrames(const Drag& drag) {
        int frames = 0;
        while (drag.underInertia && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }

    int savedWidth, savedHeight;
    engine::Camera* camera = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(MapDrag3D, ThePixelRatioIsTheCamerasWidthAtItsDepth) {
    // The points (-W/2, 0) and (W/2, 0) at depth d lie at world x -2h and 0, h the half width of
    // the view there: d tan(30) times the aspect.
    const float aspect = float(kWidth) / float(kHeight);
    for (const float depth : {AR::MapDrag::kTouchRatioDepth, AR::MapDrag::kMouseRatioDepth}) {
        const float half = depth * std::tan(30 * 3.14159265f / 180) * aspect;
        EXPECT_NEAR(AR::MapDrag::ScreenToWorldRatio(camera, depth), 2 * half / kWidth, 1e-6f);
    }
    EXPECT_EQ(AR::MapDrag::ScreenToWorldRatio(nullptr, 1.5f), 0);
    EXPECT_NEAR(Touch().screenToWorldRatio,
                AR::MapDrag::ScreenToWorldRatio(camera, AR::MapDrag::kTouchRatioDepth), 1e-7f);
}

TEST_F(MapDrag3D, FingerStepsMoveTheMapWithTheFinger) {
    AR::MapTouchModule& touch = Touch();
    const float r = touch.screenToWorldRatio;
    ASSERT_GT(r, 0);
    // Right on the screen is +x on the ground, up the screen is away from the camera (+z); a
    // slanting step keeps its length, its upward part foreshortened by the camera's tilt.
    const Vector3 slant = Vector3{-0.6f, 0, -0.8f * 0.70710678f}.Normalized() * (5 * r);
    const struct {
        Vector2 step;
        Vector3 moved;
    } steps[] = {
        {{30, 0}, {30 * r, 0, 0}}, {{0, 40}, {0, 0, 40 * r}}, {{-3, -4}, slant}, {{0, 0}, {}}};
    for (const auto& c : steps) {
        parent->transform().SetLocalPosition({});
        touch.OnFingerDownEvent({0, {400, 300}, {}});
        touch.OnFingerMoveEvent({0, Vector2{400, 300} + c.step, c.step});
        ExpectNear(At(), c.moved, 1e-5f);
        EXPECT_EQ(touch.fingerPosition.z, kHeight - (300 + c.step.y)) << c.step.x;
        touch.underInertia = false;
    }
    // A pinch moves nothing.
    touch.OnPinchEvent({50, 0.01f});
    ExpectNear(At(), {}, 1e-5f);
}

TEST_F(MapDrag3D, AReleaseGlidesUntilBelowAPixelPerFrame) {
    AR::MapTouchModule& touch = Touch();
    // 0.135 to the power t of the release step falls below 1 after about 2.3 s for 100 pixels
    // and about 1.95 s for 50; a step of nothing stops at the first frame without moving.
    const struct {
        float step;
        double seconds;
    } releases[] = {{100, 2.30}, {50, 1.95}, {0, 1.0 / 30}};
    for (const auto& c : releases) {
        parent->transform().SetLocalPosition({});
        touch.OnFingerDownEvent({0, {400, 300}, {}});
        touch.OnFingerUpEvent({0, {400 + c.step, 300}, {c.step, 0}});
        ASSERT_TRUE(touch.underInertia);
        const float released = At().x;
        const int frames = GlideFrames(touch);
        EXPECT_NEAR(frames / 30.0, c.seconds, 1.5 / 30) << c.step;
        EXPECT_EQ(touch.velocity.Magnitude(), 0);
        if (c.step == 0) EXPECT_EQ(At().x, released);
        if (c.step > 0) EXPECT_GT(At().x, released + c.step * touch.screenToWorldRatio);
        // Once ended, frames move nothing.
        const Vector3 still = At();
        Step(5);
        ExpectNear(At(), still, 0);
    }
}

TEST_F(MapDrag3D, AFingerDuringAGlideAddsToIt) {
    AR::MapTouchModule& touch = Touch();
    const float r = touch.screenToWorldRatio;
    touch.OnFingerDownEvent({0, {400, 300}, {}});
    touch.OnFingerUpEvent({0, {500, 300}, {100, 0}});
    Step(3);
    const float gliding = At().x;
    // Put down and moved 10 pixels on: the glide goes on, the step comes on top.
    touch.OnFingerDownEvent({0, {200, 300}, {}});
    EXPECT_TRUE(touch.underInertia);
    touch.OnFingerMoveEvent({0, {210, 300}, {10, 0}});
    EXPECT_NEAR(At().x, gliding + 10 * r, 1e-5f);
    Step();
    EXPECT_GT(At().x, gliding + 10 * r);
    EXPECT_TRUE(touch.underInertia);
}

TEST_F(MapDrag3D, TheMouseDragsGlidesAndAPressStopsTheGlide) {
    AR::MapScroller& mouse = Mouse();
    const float r = mouse.screenToWorldRatio;
    ASSERT_GT(r, 0);
    Input::MoveMouse({400, 300});
    Input::PressMouseButton(0);
    Step();
    ExpectNear(At(), {}, 0);
    // Held: each frame's step moves the map.
    Input::MoveMouse({400, 340});
    Step();
    ExpectNear(At(), {0, 0, 40 * r}, 1e-5f);
    // Released 60 pixels on: that step, then the glide.
    Input::MoveMouse({460, 340});
    Input::ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(mouse.underInertia);
    EXPECT_GT(At().x, 60 * r);
    Step(5);
    ASSERT_TRUE(mouse.underInertia);
    // A press stops it in that frame.
    Input::PressMouseButton(0);
    Step();
    EXPECT_FALSE(mouse.underInertia);
    const Vector3 held = At();
    Step(3);
    ExpectNear(At(), held, 0);
    Input::ReleaseMouseButton(0);
    Step();
    // A release without a step: stopped by the first frame.
    EXPECT_FALSE(mouse.underInertia);
    ExpectNear(At(), held, 1e-6f);
}

TEST_F(MapDrag3D, TheMousesGlideLastsAsLongAsTheFingers) {
    AR::MapScroller& mouse = Mouse();
    Input::MoveMouse({400, 300});
    Input::PressMouseButton(0);
    Step();
    Input::MoveMouse({500, 300});
    Input::ReleaseMouseButton(0);
    Step();
    EXPECT_NEAR(GlideFrames(mouse) / 30.0, 2.30, 1.5 / 30);
}

}  // namespace
}  // namespace zolt::test
