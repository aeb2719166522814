/*
 * Feeds keys, mouse, touches and pinches in from outside the frame and checks what code running
 * inside the frame sees of them. Injected input waits for the next step, is visible to component
 * updates and gesture handlers during that frame, and is then cleared; held buttons and the
 * pointer position carry over. The tests therefore sample through a component's update or a
 * subscribed handler, and look again after the step to see that the input is gone.
 */
#include "engine/Input.h"
#include "engine/Gestures.h"
#include "engine/Log.h"
#include "engine/PinchRecognizer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

namespace {

// Reads the input in its Update, as game components do.
class Reader final : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

using Events = std::vector<std::string>;

// Coordinates are cut to whole numbers so that events compare as plain text: finger 3 at 112,195
// moved by 12,-5 gives "move 3 112,195 d12,-5".
std::string Text(const char* kind, const Finger& f) {
    return std::string(kind) + " " + std::to_string(f.index) + " " +
           std::to_string(int(f.screenPosition.x)) + "," + std::to_string(int(f.screenPosition.y)) +
           " d" + std::to_string(int(f.screenDelta.x)) + "," + std::to_string(int(f.screenDelta.y));
}

}  // namespace

TEST_F(EngineTest, TheBackKeyIsSeenInTheFrameAfterThePressOnly) {
    auto& o = MakeObject("Keeper");
    auto* reader = o.AddComponent<Reader>();
    std::vector<bool> seen;
    bool pressFromFrame = false;
    reader->onUpdate = [&] {
        // Sampled before the press below, so the frame that makes the press records false for
        // itself.
        seen.push_back(Input::GetKeyDown(KeyCode::Escape));
        if (pressFromFrame) {
            pressFromFrame = false;
            Input::PressKey(KeyCode::Escape);  // lands in the next frame
        }
    };
    Step();
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before its frame
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // cleared after it
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
    Step();
    pressFromFrame = true;
    // The first of these frames reads false and presses the key, the second reads true, and the
    // third reads false again.
    Step(3);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, true, false}));
}

TEST_F(EngineTest, MouseButtonsEdgesAndHeldStateAndTheWheel) {
    struct Seen {
        bool down, held, up;
        float wheel;
    };
    std::vector<Seen> seen;
    auto* reader = MakeObject("Scroller").AddComponent<Reader>();
    reader->onUpdate = [&] {
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                        Input::GetMouseButtonUp(0), Input::GetAxis("Mouse ScrollWheel")});
    };
    // Four frames follow: pressed, still held, released, idle. Down and up each last one frame,
    // and in the release frame the button no longer counts as held.
    Input::MoveMouse({10, 20});
    Input::PressMouseButton(0);
    Input::ScrollWheel(0.5f);
    Step();
    Step();
    Input::ReleaseMouseButton(0);
    Step();
    Step();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
    EXPECT_EQ(seen[0].wheel, 0.5f);
    EXPECT_TRUE(!seen[1].down && seen[1].held && !seen[1].up);
    // The wheel reports movement per frame, so it falls back to 0 without a new scroll.
    EXPECT_EQ(seen[1].wheel, 0);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && seen[2].up);
    EXPECT_TRUE(!seen[3].down && !seen[3].held && !seen[3].up);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));  // the pointer stays where it was
    // A button that was never pressed simply reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));

    LogCapture log;
    // An unknown axis reads as 0 and is logged on the first read only, so polling it each frame
    // does not flood the log.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(log.Count("Input axis 'Horizontal' is not known"), 1u);
}

TEST_F(EngineTest, TouchesFireFingerDownMoveAndUpInOrder) {
    auto& map = MakeObject("Map");
    Events events;
    // Starts at -1 to tell a handler that never ran from one that saw no touches.
    int counted = -1;
    Gestures::OnFingerDown(map, [&](const Finger& f) {
        events.push_back(Text("down", f));
        counted = Input::touchCount();
    });
    Gestures::OnFingerMove(map, [&](const Finger& f) { events.push_back(Text("move", f)); });
    const GestureId up =
        Gestures::OnFingerUp(map, [&](const Finger& f) { events.push_back(Text("up", f)); });

    Input::InjectTouch({3, {100, 200}, {}, TouchPhase::Began});
    Step();
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(Input::touchCount(), 0);  // gone after its frame
    // A stationary touch raises no event, which is why the expected list goes straight from down
    // to move.
    Input::InjectTouch({3, {100, 200}, {}, TouchPhase::Stationary});
    Step();
    Input::InjectTouch({3, {112, 195}, {12, -5}, TouchPhase::Moved});
    Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{112, 195}));  // the primary pointer follows
    Input::InjectTouch({3, {112, 195}, {}, TouchPhase::Ended});
    Step();
    EXPECT_EQ(events,
              (Events{"down 3 100,200 d0,0", "move 3 112,195 d12,-5", "up 3 112,195 d0,0"}));

    // From here on the end of a touch has no listener, so the began and canceled pair adds only
    // its down event, the fourth entry.
    Gestures::Unsubscribe(up);
    Input::InjectTouch({4, {1, 1}, {}, TouchPhase::Began});
    Input::InjectTouch({4, {1, 1}, {}, TouchPhase::Canceled});
    Step();
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back(), "down 4 1,1 d0,0");
}

TEST_F(EngineTest, TwoFingersPinchByTheChangeOfTheirGap) {
    auto& camera = MakeObject("Camera");
    std::vector<Pinch> pinches;
    Gestures::OnPinch(camera, [&](const Pinch& p) { pinches.push_back(p); });
    Gestures::SetScreenDpi(254);  // 100 pixels to the centimetre

    Input::InjectTouch({0, {100, 100}, {}, TouchPhase::Began});
    Input::InjectTouch({1, {200, 100}, {}, TouchPhase::Began});
    Step();
    Input::InjectTouch({0, {100, 100}, {}, TouchPhase::Stationary});
    Input::InjectTouch({1, {200, 100}, {}, TouchPhase::Stationary});
    Step();
    EXPECT_TRUE(pinches.empty());  // no step without a change of the gap

    // The gap grows from 200 - 100 = 100 to 240 - 90 = 150 pixels, a step of 50, which is 0.5 cm
    // at 100 pixels to the centimetre. The fingers moved 10 and 40 pixels; only the change of the
    // gap counts.
    Input::InjectTouch({0, {90, 100}, {-10, 0}, TouchPhase::Moved});
    Input::InjectTouch({1, {240, 100}, {40, 0}, TouchPhase::Moved});
    Step();
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_FLOAT_EQ(pinches[0].deltaPixels, 50);
    EXPECT_FLOAT_EQ(pinches[0].deltaCentimetres(), 0.5f);
    EXPECT_FLOAT_EQ(Gestures::PixelsToCentimetres(200), 2);

    // A step injected for the frame stands in for the touches.
    Input::InjectPinch(-30);
    Step();
    ASSERT_EQ(pinches.size(), 2u);
    // A negative step means the fingers came closer together.
    EXPECT_FLOAT_EQ(pinches[1].deltaPixels, -30);

    LogCapture log;
    // A density of 0 is refused with a log line and the previous value stays in force, so
    // conversions to centimetres never divide by it.
    Gestures::SetScreenDpi(0);
    EXPECT_FLOAT_EQ(Gestures::screenDpi(), 254);
    EXPECT_TRUE(log.Contains("Screen density"));
}

TEST_F(EngineTest, AGestureHandlerEndsWithItsOwner) {
    auto& a = MakeObject("A");
    auto& b = MakeObject("B");
    int aCalls = 0, bCalls = 0;
    Gestures::OnFingerDown(a, [&](const Finger&) {
        ++aCalls;
        // The handler of b is subscribed to the event being delivered but has not been called yet.
        // It must be skipped once its owner is gone, which is why bCalls stays 0.
        Object::DestroyImmediate(&b);  // another handler's owner goes during the event
    });
    Gestures::OnFingerDown(b, [&](const Finger&) { ++bCalls; });
    Input::InjectTouch({0, {}, {}, TouchPhase::Began});
    Step();
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    // Destroying the owner is enough to end the subscription; no Unsubscribe call is needed.
    Object::DestroyImmediate(&a);
    Input::InjectTouch({0, {}, {}, TouchPhase::Began});
    Step();
    EXPECT_EQ(aCalls, 1);
}

TEST_F(EngineTest, InputFromOutsideIsBounded) {
    LogCapture log;
    // More touches than one frame accepts: the surplus is reported in the log and the frame still
    // runs.
    for (int i = 0; i < 20; ++i) Input::InjectTouch({i, {1, 1}, {}, TouchPhase::Began});
    // A coordinate that is not a number is reported too.
    Input::InjectTouch({0, {std::nanf(""), 0}, {}, TouchPhase::Began});
    Step();
    EXPECT_TRUE(log.Contains("too many for one frame"));
    EXPECT_TRUE(log.Contains("not a number"));
    // Added after the flooded frame, so it samples only the single touch injected below.
    auto* reader = MakeObject("R").AddComponent<Reader>();
    int count = -1;
    // Starts as finger 9, so that an id of 0 afterwards shows GetTouch replaced the value although
    // index 5 is out of range.
    Touch outside{9, {9, 9}, {}, TouchPhase::Moved};
    reader->onUpdate = [&] {
        count = Input::touchCount();
        outside = Input::GetTouch(5);
    };
    Input::InjectTouch({0, {1, 1}, {}, TouchPhase::Began});
    Step();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(outside.fingerId, 0);
    EXPECT_TRUE(log.Contains("Touch 5 asked for"));
}

TEST_F(EngineTest, APinchRecogniserReportsStepsWhileEnabled) {
    auto& o = MakeObject("Zoom");
    auto* recogniser = o.AddComponent<PinchRecognizer>();
    std::vector<float> steps;
    recogniser->onPinch.Add([&](const Pinch& p) { steps.push_back(p.deltaPixels); });
    Input::InjectPinch(12);
    Step();
    // The step injected while the component is disabled is lost, not held back: 5 is missing from
    // the final list even after it is enabled again.
    recogniser->SetEnabled(false);
    Input::InjectPinch(5);
    Step();
    recogniser->SetEnabled(true);
    Input::InjectPinch(-3);
    Step();
    EXPECT_EQ(steps, (std::vector<float>{12, -3}));
}
