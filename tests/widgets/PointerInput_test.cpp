// Injected touches and mouse presses reach the toolkit through the input step, as a finger would.
#include "support/WidgetFixture.h"

#include "engine/Input.h"
#include "engine/widgets/PointerInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace zolt::engine;
using namespace zolt::engine::widgets;
using Keys = zolt::engine::Input;

namespace {

// What a gesture plays through: frames and injected input.
struct Driver {
    // Held by reference, so the driver steps the app it was given and must not outlive it.
    App& app;
    void Step() { app.Step(); }
    // Injects one phase and plays one whole frame, so two calls in a row land in two separate
    // frames. The input step gets a frame to see Began before Ended arrives.
    void Touch(int finger, Vector2 at, TouchPhase phase) {
        Keys::InjectTouch({finger, at, {}, phase});
        app.Step();
    }
    // Runs no frame itself: the caller decides what else happens before the next Step. The mouse
    // is moved first so that the press already happens at the given point.
    void Press(Vector2 at) {
        Keys::MoveMouse(at);
        Keys::PressMouseButton(0);
    }
};

class PointerInputTest : public zolt::test::WidgetTest {
protected:
    // Asks the app for the input step before any test body runs. UiRootTest has no such call and
    // relies on the Root component instead.
    PointerInputTest() { app.System<PointerInput>(); }

    // Turns a point on the z = 0 plane into the screen coordinates that injected touches and mouse
    // moves use.
    Vector2 ScreenOf(float x, float y) { return Root::WorldPointToScreen({x, y, 0}); }
    // Base classes are constructed before members, so the inherited app exists when this reference
    // binds to it.
    Driver driver{app};
};

// One row of the parameterized test: a gesture and how many clicks the button must have counted
// after it.
struct Gesture {
    std::string name;
    // Both points are screen coordinates: the button's centre and a spot well clear of it.
    std::function<void(Driver&, Vector2 button, Vector2 away)> play;
    int okClicks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Gesture. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Gesture& g, std::ostream* os) {
    *os << g.name;
}

class PointerGestures : public PointerInputTest, public ::testing::WithParamInterface<Gesture> {};

}  // namespace

// The window and its button are built anew for each gesture; only the input played between the two
// steps differs.
TEST_P(PointerGestures, ReachTheButtonAsAFingerWould) {
    auto& window = At("Window", nullptr);
    window.AddComponent<Panel>();
    int ok = 0;
    ButtonAt("Ok", &window, 0, 0, "btn_green", &ok);
    // The new objects get one frame before the first input, so the gesture meets a button that is
    // already set up.
    Step();
    // The button sits at the origin, and 300 units above it is far outside its area.
    GetParam().play(driver, ScreenOf(0, 0), ScreenOf(0, 300));
    // One more frame after the gesture, so a click that came late or twice would still show up in
    // the count.
    Step();
    EXPECT_EQ(ok, GetParam().okClicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerGestures,
                         ::testing::Values(Gesture{"TouchTap",
                                                   [](Driver& d, Vector2 b, Vector2) {
                                                       // Finger 3 rather than 0: a tap must count whatever
                                                       // the finger's number. The Stationary frame in
                                                       // between must neither end the tap nor click by
                                                       // itself.
                                                       d.Touch(3, b, TouchPhase::Began);
                                                       d.Touch(3, b, TouchPhase::Stationary);
                                                       d.Touch(3, b, TouchPhase::Ended);
                                                   },
                                                   1},
                                           Gesture{"TouchCancelled",
                                                   [](Driver& d, Vector2 b, Vector2) {
                                                       // The touch stays on the button the whole time, so
                                                       // only the Canceled phase keeps this from being a
                                                       // tap.
                                                       d.Touch(0, b, TouchPhase::Began);
                                                       d.Touch(0, b, TouchPhase::Canceled);
                                                   },
                                                   0},
                                           Gesture{"TouchDraggedAway",
                                                   [](Driver& d, Vector2 b, Vector2 away) {
                                                       // Press on the button, release off it: a click needs
                                                       // both ends on the same target.
                                                       d.Touch(0, b, TouchPhase::Began);
                                                       d.Touch(0, away, TouchPhase::Moved);
                                                       d.Touch(0, away, TouchPhase::Ended);
                                                   },
                                                   0},
                                           Gesture{"MouseClick",
                                                   [](Driver& d, Vector2 b, Vector2) {
                                                       // The button is held over a frame boundary, so press
                                                       // and release are seen in different frames.
                                                       d.Press(b);
                                                       d.Step();
                                                       Keys::ReleaseMouseButton(0);
                                                       d.Step();
                                                   },
                                                   1},
                                           Gesture{"MousePressedAndReleasedInOneFrame",
                                                   [](Driver& d, Vector2 b, Vector2) {
                                                       // Press and release both come before the only Step,
                                                       // so by the time the frame runs the button is up
                                                       // again. Looking only at whether it is held would
                                                       // miss this click.
                                                       d.Press(b);
                                                       Keys::ReleaseMouseButton(0);
                                                       d.Step();
                                                   },
                                                   1},
                                           Gesture{"MouseReleasedElsewhere",
                                                   [](Driver& d, Vector2 b, Vector2 away) {
                                                       // Three frames: press on the button, move away while
                                                       // held, release there. It is the mouse's counterpart
                                                       // of TouchDraggedAway.
                                                       d.Press(b);
                                                       d.Step();
                                                       Keys::MoveMouse(away);
                                                       d.Step();
                                                       Keys::ReleaseMouseButton(0);
                                                       d.Step();
                                                   },
                                                   0},
                                           Gesture{"TouchAlsoReportedAsTheMouse",
                                                   [](Driver& d, Vector2 b, Vector2) {
                                                       // Mouse button and finger go down before the same
                                                       // frame and come up before the same later one.
                                                       // Handled as two pointers they could click twice;
                                                       // the expected count is 1.
                                                       Keys::PressMouseButton(0);
                                                       d.Touch(0, b, TouchPhase::Began);
                                                       Keys::ReleaseMouseButton(0);
                                                       d.Touch(0, b, TouchPhase::Ended);
                                                   },
                                                   1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PointerInputTest, ABlockerInFrontTakesTheInjectedTap) {
    auto& window = At("Window", nullptr);
    window.AddComponent<Panel>();
    int ok = 0, blocked = 0;
    ButtonAt("Ok", &window, 0, 0, "btn_green", &ok);
    auto& blocker = At("Blocker", nullptr);
    // The window's panel keeps its default depth, so 10 puts the blocker in front of it.
    blocker.AddComponent<Panel>()->SetDepth(10);
    // Centred on the origin and 2000 units each way, it lies over the button and everything around
    // it.
    auto& cover = WidgetAt<Widget>("Cover", &blocker, 0, 0, 2000, 2000);
    cover.SetAlpha(0);  // transparent, and still in the way
    cover.gameObject().AddComponent<BoxCollider>();
    // Counts the taps the cover receives, which shows that the tap was delivered to it and not
    // just lost.
    EventListener::Get(cover.gameObject()).onClick.Add([&](GameObject&) { ++blocked; });
    Step();

    driver.Touch(1, ScreenOf(0, 0), TouchPhase::Began);
    driver.Touch(1, ScreenOf(0, 0), TouchPhase::Ended);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(blocked, 1);

    // With the blocker inactive the same tap, at the same point and with the same finger, has to
    // reach the button.
    blocker.SetActive(false);
    driver.Touch(1, ScreenOf(0, 0), TouchPhase::Began);
    driver.Touch(1, ScreenOf(0, 0), TouchPhase::Ended);
    EXPECT_EQ(ok, 1);
}

class UiRootTest : public zolt::test::WidgetTest {};

TEST_F(UiRootTest, AUiRootRoutesInjectedTouchesWithoutFurtherSetUp) {
    auto& uiRoot = At("UI Root", nullptr);
    uiRoot.AddComponent<Root>()->SetManualHeight(720);
    uiRoot.AddComponent<Panel>();
    int ok = 0;
    ButtonAt("Ok", &uiRoot, 100, -50, "btn_green", &ok);
    Step();
    // The position is read back from the object instead of assumed to be (100, -50): Ok hangs
    // under the root, so the root's own transform counts too.
    const Vector3 world = uiRoot.Find("Ok")->transform().position();
    const Vector2 screen = Root::WorldPointToScreen(world);
    // This fixture has no driver, so each injection is followed by its own Step, which keeps Began
    // and Ended in separate frames.
    Keys::InjectTouch({0, screen, {}, TouchPhase::Began});
    Step();
    Keys::InjectTouch({0, screen, {}, TouchPhase::Ended});
    Step();
    EXPECT_EQ(ok, 1);
}
