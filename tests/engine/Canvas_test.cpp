/*
 * Exercises canvas layout, graphic ordering, raycasting and the Button, Slider, CanvasGroup and
 * ScrollRect controls on a 1000 x 2000 screen. The tests build a canvas with graphics under it,
 * then either force a canvas update to check geometry directly or inject touches and mouse events
 * and step frames, so that input travels through the event system to the control. Layout has to be
 * brought up to date, by a forced update or a frame, before a pointer position means anything.
 * Expected numbers follow from the screen size, with (500, 1000) as its centre.
 */
#include "engine/canvas/Canvas.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/widgets/BoxCollider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zolt::engine;
using namespace zolt::engine::canvas;

namespace {

// Owns the screen size and the event system that the tests share. The size is process-wide state
// in Device, so the destructor resets it to keep it from reaching the next test.
class CanvasTest : public zolt::test::EngineTest {
protected:
    CanvasTest() { Device::SetScreenSize(1000, 2000); }
    ~CanvasTest() override { Device::Reset(); }

    // The raycaster is added along with the canvas because the hit and tap tests rely on it to
    // find the canvas's graphics.
    Canvas& MakeCanvas(const char* name, int sortingOrder = 0) {
        GameObject& o = MakeObject(name);
        auto* c = o.AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        o.AddComponent<GraphicRaycaster>();
        return *c;
    }
    // Position and size are in the parent's units, with the default position at the parent's
    // origin. The size is set after G is added because the RectTransform is looked up here, not
    // added, and the lookup result is used without a null check.
    template <typename G = Image>
    G& MakeGraphic(const char* name, GameObject& parent, Vector2 size = {100, 100},
                   Vector3 at = {}) {
        GameObject& o = MakeObject(name, &parent);
        o.transform().SetLocalPosition(at);
        auto* g = o.AddComponent<G>();
        o.GetComponent<RectTransform>()->SetSize(size);
        return *g;
    }
    // The objects a pointer at `screen` hits, in the event system's order.
    std::vector<std::string> Hits(Vector2 screen) {
        // Brings positions and depths up to date without running a frame, so a test can change the
        // tree and query it at once.
        Canvas::ForceUpdateCanvases();
        PointerEventData e;
        e.position = screen;
        std::vector<RaycastResult> results;
        events->RaycastAll(e, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }
    // Began and Ended go into separate frames, so the press is processed as a state of its own
    // before the release.
    void Tap(Vector2 at) {
        Input::InjectTouch({1, at, {}, TouchPhase::Began});
        Step();
        Input::InjectTouch({1, at, {}, TouchPhase::Ended});
        Step();
    }

    // Initialised before the constructor's body runs, so the event system exists before the screen
    // size is set and before a test adds canvases.
    EventSystem* events = MakeObject("EventSystem").AddComponent<EventSystem>();
};

}  // namespace

TEST_F(CanvasTest, RootCanvasesCoverTheScreenOrTheirCamerasView) {
    Canvas& overlay = MakeCanvas("Overlay");
    auto* scaler = overlay.gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {500, 1000};
    // The 1000 x 2000 screen is twice the 500 x 1000 reference on both axes, so the scale is 2 and
    // the canvas keeps the reference size. Its position is the screen's centre in pixels.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(overlay.rectTransform()->size(), (Vector2{500, 1000}));
    EXPECT_EQ(overlay.gameObject().transform().position(), (Vector3{500, 1000, 0}));
    EXPECT_EQ(overlay.gameObject().transform().localScale(), (Vector3{2, 2, 2}));

    auto* camera = MakeObject("Camera").AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    camera->gameObject().transform().SetLocalPosition({0, 0, -10});
    Canvas& inFront = MakeCanvas("InFront");
    inFront.renderMode = RenderMode::ScreenSpaceCamera;
    inFront.worldCamera = camera;
    inFront.planeDistance = 5;
    // The camera sees 2 x 10 = 20 world units over 2000 pixels, so one canvas unit is 0.01 world
    // units. The plane lies 5 in front of the camera at z -10, hence z -5.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(inFront.rectTransform()->size(), (Vector2{1000, 2000}));
    EXPECT_EQ(inFront.gameObject().transform().position(), (Vector3{0, 0, -5}));
    EXPECT_FLOAT_EQ(inFront.gameObject().transform().localScale().x, 0.01f);
}

// Depth is a preorder count: a parent comes before its children, and they come before its next
// sibling. Inactive graphics get -1 and use up no number, and a nested canvas counts its own
// graphics from 0, so Last follows C directly with 3.
TEST_F(CanvasTest, GraphicsAreNumberedInTreeOrderPerCanvas) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& a = MakeGraphic("A", canvas.gameObject());
    Image& b = MakeGraphic("B", canvas.gameObject());
    Image& c = MakeGraphic("C", b.gameObject());
    Image& hidden = MakeGraphic("Hidden", canvas.gameObject());
    hidden.gameObject().SetActive(false);
    GameObject& nestedObject = MakeObject("Nested", &canvas.gameObject());
    nestedObject.AddComponent<Canvas>();
    Image& inner = MakeGraphic("Inner", nestedObject);
    Image& last = MakeGraphic("Last", canvas.gameObject());
    Step();
    EXPECT_EQ(a.depth(), 0);
    EXPECT_EQ(b.depth(), 1);
    EXPECT_EQ(c.depth(), 2);
    EXPECT_EQ(hidden.depth(), -1);
    EXPECT_EQ(inner.depth(), 0);
    EXPECT_EQ(last.depth(), 3);
    EXPECT_EQ(canvas.graphics(), (std::vector<Graphic*>{&a, &b, &c, &last}));
    // Disabling the component, unlike deactivating the object, leaves the child C on the canvas. C
    // moves up from 2 to 1 because B no longer takes a number.
    b.SetEnabled(false);
    Step();
    EXPECT_EQ(b.depth(), -1);
    EXPECT_EQ(c.depth(), 1);
}

TEST_F(CanvasTest, TheGraphicRaycasterReportsFrontMostFirstAndHonoursItsRules) {
    auto* camera = MakeObject("Camera").AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    camera->gameObject().transform().SetLocalPosition({0, 0, -10});
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = 5;
    // Back covers x 300 to 700 on screen and Front x 450 to 550, so the centre hits both while x
    // 650 reaches Back alone. Label is last in the tree and would be reported first if it were a
    // raycast target.
    MakeGraphic("Back", canvas.gameObject(), {400, 400});
    Image& front = MakeGraphic("Front", canvas.gameObject(), {100, 100});
    Image& untouchable = MakeGraphic("Label", canvas.gameObject(), {100, 100});
    untouchable.raycastTarget = false;
    EXPECT_EQ(Hits({500, 1000}), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(Hits({500 + 150, 1000}), (std::vector<std::string>{"Back"}));

    front.gameObject().transform().SetLocalEulerAngles({0, 180, 0});  // facing away
    EXPECT_EQ(Hits({500, 1000}), (std::vector<std::string>{"Back"}));
    canvas.GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(Hits({500, 1000}), (std::vector<std::string>{"Front", "Back"}));

    // A box between the camera and the canvas blocks it when the raycaster asks for that.
    GameObject& wall = MakeObject("Wall");
    // The box is 1 deep around z -7, so it spans z -7.5 to -6.5, between the camera at -10 and the
    // canvas at -5. Its 5 units of width cover 500 pixels around the screen's centre.
    wall.transform().SetLocalPosition({0, 0, -7});
    wall.AddComponent<widgets::BoxCollider>()->SetSize({5, 5, 1});
    // Colliders are ignored until blockingObjects names them, so both graphics are still hit here.
    EXPECT_EQ(Hits({500, 1000}).size(), 2u);
    canvas.GetComponent<GraphicRaycaster>()->blockingObjects = BlockingObjects::ThreeD;
    EXPECT_TRUE(Hits({500, 1000}).empty());

    // Outside the camera's viewport nothing is hit.
    camera->SetRect(Rect::FromSize(0, 0.25f, 1, 0.5f));
    // The viewport is now the band from y 500 to 1500, and y 100 lies below it.
    EXPECT_TRUE(Hits({500, 100}).empty());
}

TEST_F(CanvasTest, ATapReachesTheButtonOfTheCanvasInFrontAndShowsItsStates) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 5);
    Image& backImage = MakeGraphic("BackButton", back.gameObject());
    Image& frontImage = MakeGraphic("FrontButton", front.gameObject());
    auto* backButton = backImage.gameObject().AddComponent<Button>();
    auto* frontButton = frontImage.gameObject().AddComponent<Button>();
    int backClicks = 0, frontClicks = 0;
    backButton->onClick.Add([&] { ++backClicks; });
    frontButton->onClick.Add([&] { ++frontClicks; });
    Step();
    // Both buttons sit at the same place, so the order comes from the canvases' sorting orders, 5
    // before 0.
    EXPECT_EQ(Hits({500, 1000}), (std::vector<std::string>{"FrontButton", "BackButton"}));

    Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Began});
    Step();
    EXPECT_EQ(frontButton->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(frontImage.tint(), frontButton->colors.pressedColor);
    Input::InjectTouch({1, {500, 1000}, {}, TouchPhase::Ended});
    Step();
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    // A lifted touch leaves no pointer hovering, so the button returns to Normal rather than
    // Highlighted.
    EXPECT_EQ(frontButton->currentSelectionState(), SelectionState::Normal);

    // The mouse hovers: highlighted; a press and release there clicks.
    Input::MoveMouse({500, 1000});
    Step();
    EXPECT_EQ(frontButton->currentSelectionState(), SelectionState::Highlighted);
    Input::PressMouseButton(0);
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(frontClicks, 2);

    frontButton->SetInteractable(false);
    // The disabled tint is checked without a Step in between: SetInteractable has to apply it at
    // once.
    EXPECT_EQ(frontImage.tint(), frontButton->colors.disabledColor);
    Tap({500, 1000});
    EXPECT_EQ(frontClicks, 2);
    EXPECT_EQ(backClicks, 0);  // a disabled button still covers what lies behind
}

TEST_F(CanvasTest, ASliderClampsItsValueAndFollowsADrag) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& track = MakeGraphic("Slider", canvas.gameObject(), {400, 40});
    auto* slider = track.gameObject().AddComponent<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    // Raising the maximum leaves the value alone and reports nothing. After that 9.5 is reported,
    // 12 is clamped to 10 and reported, and the second 10 is no change, so two reports remain.
    slider->SetMaxValue(10);
    slider->SetValue(9.5f);
    slider->SetValue(12);
    slider->SetValue(10);
    EXPECT_EQ(changes, (std::vector<float>{9.5f, 10}));
    slider->SetWholeNumbers(true);
    // Rounding applies to silent sets as well: 2.4 becomes 2, and the list of changes keeps its
    // two entries.
    slider->SetValueWithoutNotify(2.4f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_EQ(changes.size(), 2u);

    // The track spans x 300 to 700 on screen: pressing at 400 gives a quarter, dragging to 600
    // three quarters.
    Step();
    Input::InjectTouch({3, {400, 1000}, {}, TouchPhase::Began});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5, rounded to a whole number
    Input::InjectTouch({3, {600, 1000}, {200, 0}, TouchPhase::Moved});
    Step();
    // (600 - 300) / 400 = 0.75, times 10 is 7.5, which rounds to 8. Together with 2.5 giving 3
    // this fixes that halves round up, not to the even number.
    EXPECT_FLOAT_EQ(slider->value(), 8);
    Input::InjectTouch({3, {600, 1000}, {}, TouchPhase::Ended});
    Step();
    EXPECT_EQ(changes.back(), 8);
}

TEST_F(CanvasTest, CanvasGroupsMultiplyTheirAlphasDownTheTree) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& outer = MakeGraphic("Outer", canvas.gameObject());
    Image& inner = MakeGraphic("Inner", outer.gameObject());
    // With no group on the object or above it the product is empty, which counts as fully opaque.
    EXPECT_FLOAT_EQ(CanvasGroup::Alpha(inner.gameObject()), 1);
    auto* a = outer.gameObject().AddComponent<CanvasGroup>();
    auto* b = inner.gameObject().AddComponent<CanvasGroup>();
    a->SetAlpha(0.5f);
    b->SetAlpha(1.5f);  // clamped
    EXPECT_FLOAT_EQ(b->alpha(), 1);
    b->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::Alpha(inner.gameObject()), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::Alpha(outer.gameObject()), 0.5f);
    // A disabled group drops out of the product instead of counting as 0, so Inner keeps just its
    // own 0.5.
    a->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::Alpha(inner.gameObject()), 0.5f);
}

TEST_F(CanvasTest, ScreenCornersOfAnOverlayAreItsPixels) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& box = MakeGraphic("Box", canvas.gameObject(), {200, 100}, {100, -50, 0});
    Canvas::ForceUpdateCanvases();
    // With no camera, world units are pixels. The box's centre is (500 + 100, 1000 - 50) = (600,
    // 950), and half its size, 100 x 50, gives the corners. Index 0 is the bottom left and index 2
    // the top right.
    const auto corners = box.rectTransform()->GetScreenCorners(nullptr);
    EXPECT_EQ(corners[0], (Vector2{500, 900}));
    EXPECT_EQ(corners[2], (Vector2{700, 1000}));

    auto* camera = MakeObject("Camera").AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    camera->gameObject().transform().SetLocalPosition({0, 0, -10});
    const Vector2 centre = RectTransform::WorldToScreenPoint(camera, {0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 500);
    EXPECT_FLOAT_EQ(centre.y, 1000);
}

TEST_F(CanvasTest, AScrollRectSlidesItsContentWithinItsEndsAndReportsTheNormalizedPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& view = MakeGraphic("View", canvas.gameObject(), {400, 100});
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    Image& content = MakeGraphic("Content", view.gameObject(), {1000, 100});
    // With the pivot on the left edge, the content's local x is the place of that edge. The view
    // is 400 wide around its centre, so x -200 lines both left edges up, which is position 0.
    content.rectTransform()->pivot = {0, 0.5f};
    content.gameObject().transform().SetLocalPosition({-200, 0, 0});
    scroll->content = content.rectTransform();
    std::vector<float> seen;
    scroll->onValueChanged.Add([&](Vector2 p) { seen.push_back(p.x); });
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    // The content overhangs the view by 1000 - 400 = 600, and a quarter of that is 150, so x goes
    // from -200 to -350.
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content.gameObject().transform().localPosition().x, -350);
    scroll->SetHorizontalNormalizedPosition(0.25f);  // no move, no report
    EXPECT_EQ(seen, (std::vector<float>{0.25f}));

    // The player drags the content 300 pixels to the left, then far past its right end.
    Step();
    Input::InjectTouch({4, {500, 1000}, {}, TouchPhase::Began});
    Step();
    Input::InjectTouch({4, {200, 1000}, {-300, 0}, TouchPhase::Moved});
    Step();
    // 300 pixels to the left move x from -350 to -650, which is 450 of the 600 units of overhang,
    // or 0.75.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
    Input::InjectTouch({4, {-700, 1000}, {-900, 0}, TouchPhase::Moved});
    Step();
    // The content stops at its end, x -800, while the finger is still down; it isn't pulled beyond
    // and sprung back later.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    Input::InjectTouch({4, {-700, 1000}, {}, TouchPhase::Ended});
    Step();
    scroll->ScrollBy({0, 50});  // the vertical axis is off
    EXPECT_FLOAT_EQ(content.gameObject().transform().localPosition().y, 0);

    // Content that fits stays at the view's left edge.
    content.rectTransform()->SetSize({300, 100});
    // The content is now narrower than the view, so there is no overhang to divide by. The scroll
    // brings x back from -800 to -200 and the position reads 0.
    scroll->ScrollBy({-100, 0});
    EXPECT_FLOAT_EQ(content.gameObject().transform().localPosition().x, -200);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}
