// Pinch to scale and to zoom, the zoom control of an orthographic camera, the two-finger flag,
// the pressed-button scaling and the raycaster that lets toolkit panels hide canvas graphics.
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/PinchRecognizer.h"
#include "engine/Tween.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/DraggableCamera.h"
#include "engine/widgets/EventCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"
#include "ui/CameraZoomPinch.h"
#include "ui/PanelAwareRaycaster.h"
#include "ui/ScaleButton.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIPinchToScale.h"
#include "ui/UIPinchToZoom.h"
#include "ui/UIZoomControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
namespace canvas = engine::canvas;

// Frames of 1/8 s; a screen of 1000 by 2000 pixels at the default 200 dots per inch.
class TouchTest : public EngineTest {
protected:
    // 1/8 is exact in binary, and at a speed of 4 one frame covers 4 x 1/8 = half of the remaining
    // way, which gives the smoothing tests round numbers.
    TouchTest() {
        app.SetFrameDelta(0.125);
        engine::Device::SetScreenSize(1000, 2000);
        UIHooks::Reset();
    }
    // Screen size and hooks are shared by the whole program and would otherwise carry over into
    // the next test.
    ~TouchTest() override {
        engine::Device::Reset();
        UIHooks::Reset();
    }

    // Injected touches count for the coming frame. A finger that stays down has to be listed again
    // before each Step, and leaving it out means it was lifted.
    static void Touches(std::vector<Touch> touches) {
        for (const Touch& t : touches) Input::InjectTouch(t);
    }
    Camera& OrthographicCamera(float size) {
        auto* c = MakeObject("Camera").AddComponent<Camera>();
        c->orthographic = true;
        c->orthographicSize = size;
        // Set back by 10, so objects around z = 0 lie in front of the camera.
        c->gameObject().transform().SetLocalPosition({0, 0, -10});
        return *c;
    }
};

}  // namespace

// The scale amount starts at 1 and multiplies the content's own size. The panel's clip region
// follows only when the amount really changes.
TEST_F(TouchTest, PinchToScaleStopsAtItsBoundsAndLeavesThePanelAlone) {
    GameObject& content = MakeObject("Content");
    content.transform().SetLocalScale({100, 50, 1});
    content.AddComponent<engine::PinchRecognizer>();
    auto* panel = MakeObject("Scroll").AddComponent<engine::widgets::Panel>();
    panel->SetClipping(engine::widgets::Clipping::SoftClip);
    auto* scroll = panel->gameObject().AddComponent<engine::widgets::ScrollView>();
    auto* pinch = content.AddComponent<UIPinchToScale>();
    pinch->scrollView = scroll;
    pinch->smoothingSpeed = 0;  // jumps to the target in the same frame
    pinch->scaleWeights = {2, 1, 1};
    Step();

    // PixelsToCentimetres(1) is the size of one pixel, so dividing by it turns centimetres into
    // the pixels that InjectPinch takes. Half a centimetre adds 0.5 to the amount.
    Input::InjectPinch(0.5f / engine::Gestures::PixelsToCentimetres(1));  // half a centimetre
    Step();
    EXPECT_FLOAT_EQ(pinch->ScaleAmount(), 1.5f);
    // Width 100 x 1.5 x weight 2 = 300 and height 50 x 1.5 x 1 = 75, centred on the origin, so the
    // corner lies at -150 and -37.5.
    EXPECT_EQ(panel->baseClipRegion(), engine::Rect::FromSize(-150, -37.5f, 300, 75));

    // Ten centimetres would bring the amount to 11.5; it stops at the upper bound of 2.
    Input::InjectPinch(10 / engine::Gestures::PixelsToCentimetres(1));
    Step();
    EXPECT_FLOAT_EQ(pinch->ScaleAmount(), 2);
    // A region the component would never work out itself, so any later write to the panel shows.
    panel->SetBaseClipRegion({0, 0}, {1, 1});  // frames at the bound do not touch the panel
    Input::InjectPinch(10 / engine::Gestures::PixelsToCentimetres(1));
    Step(2);
    EXPECT_EQ(panel->baseClipRegion(), engine::Rect::FromSize(-0.5f, -0.5f, 1, 1));

    // From 2 toward 1, half of the way gives 1.5.
    pinch->smoothingSpeed = 4;  // half way each frame of 1/8 s
    pinch->SetIdealScaleAmount(1);
    Step();
    EXPECT_FLOAT_EQ(pinch->ScaleAmount(), 1.5f);
}

TEST_F(TouchTest, PinchToZoomNarrowsTheViewWithinItsFloor) {
    GameObject& o = MakeObject("Camera");
    auto* camera = o.AddComponent<Camera>();
    camera->fieldOfView = 0.3f;
    o.AddComponent<engine::PinchRecognizer>();
    auto* zoom = o.AddComponent<UIPinchToZoom>();
    // The first frame records the present field of view as the default that later zoom amounts are
    // taken from.
    Step();
    EXPECT_FLOAT_EQ(zoom->DefaultFov(), 0.3f);
    // 0.3 - 0.5 would be -0.2, so the view stops at the floor of 0.1, and that counts as fully
    // zoomed in.
    zoom->SetZoomAmount(0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 0.1f);  // not -0.2
    EXPECT_FLOAT_EQ(zoom->ZoomPercent(), 1);

    // Back to no zoom first, so the pinch starts from 0 and its effect can be read directly.
    zoom->SetZoomAmount(0);
    Input::InjectPinch(0.05f / engine::Gestures::PixelsToCentimetres(1));  // 0.25 of zoom
    Step();
    EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 0.25f);
    EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 0.125f);  // half way: 1/8 s at a speed of 4

    // Moving along the view: from where the object stood at start.
    zoom->zoomMethod = UIPinchToZoom::ZoomMethod::Position;
    // A quarter turn about y points the view along +x. The object started at the origin, so an
    // amount of 0.5 puts it at x = 0.5.
    o.transform().SetLocalEulerAngles({0, 90, 0});
    zoom->SetZoomAmount(0.5f);
    ExpectNear(o.transform().position(), {0.5f, 0, 0});
}

TEST_F(TouchTest, PinchToZoomWithoutARecogniserStaysOffWithItsDefaults) {
    Camera& camera = OrthographicCamera(3);
    auto* zoom = camera.gameObject().AddComponent<UIPinchToZoom>();
    Step();
    // The component switches itself off without a recogniser but has already stored its defaults,
    // and SetZoomAmount still works when called directly.
    EXPECT_FALSE(zoom->enabled());
    EXPECT_FLOAT_EQ(zoom->DefaultOrthoSize(), 3);
    ExpectNear(zoom->DefaultPos(), {0, 0, -10});

    // The orthographic case eases the camera toward the panel scaled by the new size.
    auto* panel = MakeObject("Panel").AddComponent<engine::widgets::Panel>();
    panel->SetClipping(engine::widgets::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0}, {100, 40});
    zoom->scrollView = &panel->gameObject();
    zoom->SetZoomAmount(0.5f);
    // The amount is subtracted from the default size: 3 - 0.5 = 2.5.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.5f);
    // The camera eases to its place, so the test lets enough time pass for the movement to end.
    RunFor(1.25);
    // The panel's 100 by 40 times the new size 2.5 gives 250 and 100. The z goes to 0 as well,
    // away from the -10 the camera started at.
    ExpectNear(camera.gameObject().transform().localPosition(), {250, 100, 0});
}

// The control moves through three states: no pair, a pair of fingers that have both moved, and
// back to none when one is lifted. Zooming happens only in the middle state, and dragging is off
// from the moment two fingers are down.
TEST_F(TouchTest, TwoFingersZoomOnlyOnceBothHaveMoved) {
    Camera& camera = OrthographicCamera(5);
    auto* drag = camera.gameObject().AddComponent<engine::widgets::DraggableCamera>();
    auto* control = MakeObject("Zoom").AddComponent<UIZoomControl>();
    control->zoomCamera = &camera;
    control->min = 1;
    control->max = 10;
    EXPECT_EQ(UIZoomControl::Instance, control);
    Step();  // no touches: the ids that start at 0 become -1
    EXPECT_EQ(control->fingerOneId, -1);

    Touches({{1, {100, 500}, {}, TouchPhase::Began}});
    Step();
    Touches({{1, {100, 500}, {}, TouchPhase::Stationary}, {2, {300, 500}, {}, TouchPhase::Began}});
    Step();
    // Only the second finger moves in this frame, so the pair is not taken yet, though the
    // camera's dragging has already been switched off.
    Touches(
        {{1, {100, 500}, {}, TouchPhase::Stationary}, {2, {310, 500}, {10, 0}, TouchPhase::Moved}});
    Step();
    EXPECT_EQ(control->fingerOneId, -1);  // one finger held still
    EXPECT_FALSE(drag->enabled());
    Touches({{1, {150, 500}, {50, 0}, TouchPhase::Moved},
             {2, {300, 500}, {-10, 0}, TouchPhase::Moved}});
    Step();
    EXPECT_EQ(control->fingerOneId, 1);
    EXPECT_EQ(control->fingerTwoId, 2);
    // Taking the pair uses up this frame; the fingers are 150 pixels apart from here on.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);  // no zoom in the starting frame

    // Spreading from 150 to 200 pixels: (1 - 200 / 150) x 2 = -2/3, so the size is a third.
    Touches({{1, {100, 500}, {-50, 0}, TouchPhase::Moved},
             {2, {300, 500}, {}, TouchPhase::Stationary}});
    Step();
    // 5 x (1 - 2/3) = 5/3. The distance a frame ago comes from each position less its movement:
    // 100 + 50 = 150 for the first finger against 300 for the second.
    EXPECT_NEAR(camera.orthographicSize, 5.0f / 3, 1e-5);
    // The drag scale follows the size of the view, so a drag keeps pace with the picture at the
    // new zoom.
    EXPECT_NEAR(drag->scale.x, 5.0f / 3, 1e-5);

    // Both fingers at one point a frame ago: the step is skipped.
    Touches(
        {{1, {300, 500}, {}, TouchPhase::Stationary}, {2, {300, 500}, {}, TouchPhase::Stationary}});
    Step();
    // Less its movement the first finger was at 300, where the second one is, so the distance
    // before is 0 and the ratio would divide by it.
    Touches({{1, {100, 500}, {-200, 0}, TouchPhase::Moved},
             {2, {300, 500}, {}, TouchPhase::Stationary}});
    Step();
    EXPECT_NEAR(camera.orthographicSize, 5.0f / 3, 1e-5);

    Touches({{2, {300, 500}, {}, TouchPhase::Stationary}});  // one finger lifted
    Step();
    EXPECT_EQ(control->fingerOneId, -1);
    EXPECT_EQ(control->fingerTwoId, -1);
    EXPECT_TRUE(drag->enabled());

    // DoZoom multiplies the size by one plus its argument and then clamps. -1 gives 0, raised to
    // 1, and 20 then gives 1 x 21, lowered to 10.
    control->DoZoom(-1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1);  // 0, raised to the minimum
    control->DoZoom(20);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 10);
    // Goes to the minimum, not to the size the camera had at the start.
    control->Reset();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1);
}

TEST_F(TouchTest, AWheelStepKeepsTheWorldPointUnderTheCursor) {
    Camera& camera = OrthographicCamera(5);
    auto* control = MakeObject("Zoom").AddComponent<UIZoomControl>();
    control->zoomCamera = &camera;
    control->min = 1;
    control->max = 10;
    // Away from the middle of the screen on purpose: a point in the centre would stay put even if
    // the camera did not move while zooming.
    Input::MoveMouse({800, 1500});
    Step();
    // Has to be read before the wheel turns, since the same screen point is turned into a world
    // point again with the new size.
    const Vector3 under = camera.ScreenToWorldPoint({800, 1500, 0});
    Input::ScrollWheel(1);
    Step();
    // One step changes the size by an eighth: 5 x 1.125 = 5.625. Two steps back take a quarter of
    // that: 5.625 x 0.75 = 4.21875, not the starting size.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.625f);
    ExpectNear(camera.ScreenToWorldPoint({800, 1500, 0}), under);
    Input::ScrollWheel(-2);
    Step();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.21875f);
    ExpectNear(camera.ScreenToWorldPoint({800, 1500, 0}), under);
}

TEST_F(TouchTest, TheTwoFingerFlagHoldsInFramesWithExactlyTwoTouches) {
    auto* flag = MakeObject("Flag").AddComponent<CameraZoomPinch>();
    struct Case {
        int touches;
        bool inZoom;
    };
    // The flag is worked out afresh in each frame: a third finger clears it, and going back to two
    // sets it again.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{2, true}}) {
        for (int i = 0; i < c.touches; ++i)
            Input::InjectTouch({i, {100.0f * (i + 1), 100}, {}, TouchPhase::Began});
        Step();
        EXPECT_EQ(CameraZoomPinch::inZoom, c.inZoom) << c.touches;
    }
    // The last case left the flag true. It is static and would outlast the component, so switching
    // the component off and on has to clear it.
    flag->SetEnabled(false);
    flag->SetEnabled(true);
    EXPECT_FALSE(CameraZoomPinch::inZoom);
}

TEST_F(TouchTest, AScaleButtonShrinksAndTapsWhilePressedAndKeepsItsScaleWhenDisabled) {
    GameObject& canvasObject = MakeObject("Canvas");
    canvasObject.AddComponent<canvas::Canvas>();
    MakeObject("EventSystem").AddComponent<canvas::EventSystem>();
    // Presses reach the button through this raycaster and the event system, so both are needed
    // though the test does not call them.
    auto* raycaster = canvasObject.AddComponent<PanelAwareRaycaster>();
    (void)raycaster;
    GameObject& b = MakeObject("Button", &canvasObject);
    b.AddComponent<canvas::Image>();
    // The button lies in the middle of the canvas, and the touches at (500, 1000) hit the middle
    // of the 1000 by 2000 screen.
    b.GetComponent<canvas::RectTransform>()->SetSize({200, 100});
    auto* button = b.AddComponent<ScaleButton>();
    // With neither a target graphic nor a move target the button scales its own rectangle.
    EXPECT_EQ(button->scaledRect(), b.GetComponent<canvas::RectTransform>());
    Step();

    engine::Audio::ClearPlayed();
    for (int press = 1; press <= 2; ++press) {
        Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Began});
        Step(2);
        EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.95f);
        // The pressed scale is written with a z of 0, which does not matter for a flat graphic but
        // would flatten children that have depth.
        EXPECT_FLOAT_EQ(b.transform().localScale().z, 0);
        // A held finger must not play the sound again, so the count is read after this extra
        // frame.
        Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Stationary});
        Step();
        EXPECT_EQ(engine::Audio::CountPlayed("tapSound"), press);  // once per press
        Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Ended});
        Step(2);
        EXPECT_FLOAT_EQ(b.transform().localScale().x, 1);
    }

    // Unlike both the pressed 0.95 and the released 1, so either value written by a disabled
    // button would be noticed.
    b.transform().SetLocalScale({0.5f, 0.5f, 1});
    button->SetInteractable(false);
    Step(2);
    Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Began});
    Step(2);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.5f);
    EXPECT_EQ(engine::Audio::CountPlayed("tapSound"), 2);
    Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Ended});
    Step();

    // With a target graphic and no move target, the graphic's rectangle is scaled.
    GameObject& other = MakeObject("Other", &canvasObject);
    GameObject& art = MakeObject("Art", &other);
    auto* image = art.AddComponent<canvas::Image>();
    // Switched off while the target is set, because the button chooses its rectangle when it
    // becomes active.
    other.SetActive(false);
    auto* second = other.AddComponent<ScaleButton>();
    second->SetTargetGraphic(image);
    other.SetActive(true);
    EXPECT_EQ(second->scaledRect(), art.GetComponent<canvas::RectTransform>());
}

namespace {

// A camera canvas with one button in front of the canvas camera, and the toolkit's camera with
// one panel whose collider lies on the pointer's ray.
class PanelRaycastTest : public TouchTest {
protected:
    // The camera stands at z = -10 and the canvas 5 in front of it, at z = -5. The window at z =
    // -8 lies between the two, so the ray through the middle meets its box before it meets the
    // button.
    PanelRaycastTest() {
        canvasCamera = &OrthographicCamera(10);
        GameObject& canvasObject = MakeObject("Canvas");
        canvasOf = canvasObject.AddComponent<canvas::Canvas>();
        canvasOf->renderMode = canvas::RenderMode::ScreenSpaceCamera;
        canvasOf->worldCamera = canvasCamera;
        canvasOf->planeDistance = 5;
        // The mark that the panel's sorting order is measured against in the cases below.
        canvasOf->sortingOrder = 2;
        raycaster = canvasObject.AddComponent<PanelAwareRaycaster>();
        raycaster->SetBlockingObjects(PanelAwareRaycaster::BlockingObjects::Panels);
        GameObject& button = MakeObject("Button", &canvasObject);
        button.AddComponent<canvas::Image>();
        button.GetComponent<canvas::RectTransform>()->SetSize({200, 100});

        GameObject& ui = MakeObject("UI Camera");
        ui.AddComponent<Camera>();
        ui.AddComponent<engine::widgets::EventCamera>();
        components.widgetCamera = &ui;
        // The hub keeps a pointer to the fixture's member, so widgetCamera is filled in first and
        // can still be reached through components later.
        UIHooks::SetHub({nullptr, nullptr, nullptr, &components, nullptr});

        GameObject& window = MakeObject("Window");
        window.transform().SetLocalPosition({0, 0, -8});
        panel = window.AddComponent<engine::widgets::Panel>();
        GameObject& background = MakeObject("Background", &window);
        background.AddComponent<engine::widgets::Widget>()->SetDimensions(50, 50);
        background.AddComponent<engine::widgets::BoxCollider>();
        Step();
    }
    // Asks the raycaster directly, without an event system or a touch, for the graphics under the
    // middle of the screen. An empty list means that the button was hidden or skipped.
    std::vector<std::string> Hits() {
        engine::canvas::PointerEventData e;
        e.position = {500, 1000};
        std::vector<canvas::RaycastResult> results;
        raycaster->Raycast(e, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    UIComponents components;
    Camera* canvasCamera = nullptr;
    canvas::Canvas* canvasOf = nullptr;
    PanelAwareRaycaster* raycaster = nullptr;
    engine::widgets::Panel* panel = nullptr;
};

}  // namespace

TEST_F(PanelRaycastTest, AVisibleToolkitPanelAboveTheCanvasHidesItsGraphics) {
    struct Case {
        int sortingOrder;
        float alpha;
        bool hit;
    };
    // A panel blocks only with a higher order than the canvas: 3 hides the button, an equal 2 does
    // not. An alpha of 0.001 still counts as invisible, while 0.002 is enough to block.
    for (const Case& c : {Case{3, 1, false}, Case{2, 1, true}, Case{3, 0.001f, true},
                          Case{3, 0.002f, false}, Case{0, 1, true}}) {
        panel->SetSortingOrder(c.sortingOrder);
        panel->SetAlpha(c.alpha);
        EXPECT_EQ(Hits().size(), c.hit ? 1u : 0u) << c.sortingOrder << " " << c.alpha;
    }
    // Back to a panel that does block, so that the hit below can only come from the None setting.
    panel->SetSortingOrder(3);
    panel->SetAlpha(1);
    raycaster->SetBlockingObjects(PanelAwareRaycaster::BlockingObjects::None);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Button"}));
    // Layers outside the toolkit camera's masks are not looked at.
    raycaster->SetBlockingObjects(PanelAwareRaycaster::BlockingObjects::Panels);
    EXPECT_TRUE(Hits().empty());
    auto* events = components.widgetCamera->GetComponent<engine::widgets::EventCamera>();
    // Leaves layer 4 alone in the mask. The panel's objects are on another layer, so the panel no
    // longer hides the button though it is visible and above.
    events->eventReceiverMask = 1 << 4;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Button"}));
    // All: the toolkit's box also blocks as a physics object, whatever the masks.
    raycaster->SetBlockingObjects(PanelAwareRaycaster::BlockingObjects::All);
    EXPECT_TRUE(Hits().empty());
}

TEST_F(PanelRaycastTest, OverlaysHitAtDistanceZeroWithoutPhysicsAndReversedGraphicsAreSkipped) {
    raycaster->SetBlockingObjects(PanelAwareRaycaster::BlockingObjects::ThreeD);
    // In this mode the box counts as a physics object in front of the canvas; the panel's sorting
    // order was not raised here.
    EXPECT_TRUE(Hits().empty());  // the toolkit's box between the camera and the canvas
    canvasOf->renderMode = canvas::RenderMode::ScreenSpaceOverlay;
    // The layout still belongs to the camera mode, so it is brought up to date before the next
    // ray.
    canvas::Canvas::ForceUpdateCanvases();
    engine::canvas::PointerEventData e;
    e.position = {500, 1000};
    std::vector<canvas::RaycastResult> results;
    raycaster->Raycast(e, results);
    // Fatal, since the first result is read below. The blocking mode is still ThreeD, so the hit
    // shows that an overlay is not tested against physics objects.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FLOAT_EQ(results[0].distance, 0);
    // An overlay is drawn without a camera, so code that asks for the event camera has to cope
    // with null.
    EXPECT_EQ(raycaster->eventCamera(), nullptr);
    EXPECT_EQ(raycaster->sortOrderPriority(), 2);

    // Half a turn about y shows the button's back to the viewer. Such graphics are left out until
    // the filter is switched off below.
    results[0].gameObject->transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Hits().empty());
    raycaster->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(Hits().size(), 1u);
}

}  // namespace zolt::test
