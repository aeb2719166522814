/*
 * Schedules named calls on a component and records the frames in which they fire. The frame length
 * is fixed first where frame numbers matter, so that due times map to exact frames. Further tests
 * cover cancelling, a frozen clock, hidden or destroyed owners, and calls that are refused or
 * throw.
 */
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

namespace {
class Timed final : public Component {};

// Frames (counted from 1) at which each call happened.
struct Calls {
    std::vector<std::int64_t> frames;
    void operator()() { frames.push_back(App::Current().clock().frameCount()); }
};
}  // namespace

TEST_F(EngineTest, InvokesFireOnEngineTimeAndStopWhenCancelled) {
    app.SetFrameDelta(0.1);
    auto* t = MakeObject("Timer").AddComponent<Timed>();
    Calls once, every, atOnce;
    // std::ref makes the call write to this local object; a copy would collect the frames out of
    // the test's sight.
    t->Invoke("Once", std::ref(once), 0.25);
    t->InvokeRepeating("Every", std::ref(every), 0.001, 0.3);
    t->InvokeRepeating("AtOnce", std::ref(atOnce), 0, 1.0);
    EXPECT_TRUE(t->IsInvoking("Every"));
    RunFor(1.0);
    EXPECT_EQ(once.frames, (std::vector<std::int64_t>{3}));
    EXPECT_FALSE(t->IsInvoking("Once"));
    // A call fires in the first frame that reaches its due time: 0.25 falls in frame 3, at 0.3.
    // Repeats count from the due time, not from the frame that fired: 0.001, 0.301, 0.601 and
    // 0.901 give frames 1, 4, 7 and 10.
    EXPECT_EQ(every.frames, (std::vector<std::int64_t>{1, 4, 7, 10}));
    EXPECT_EQ(atOnce.frames, (std::vector<std::int64_t>{1, 10}));

    t->CancelInvoke("Every");
    EXPECT_FALSE(t->IsInvoking("Every"));
    // Without a name, the question covers every pending call; "AtOnce" is still scheduled.
    EXPECT_TRUE(t->IsInvoking());
    RunFor(1.0);
    EXPECT_EQ(every.frames.size(), 4u);
    EXPECT_EQ(atOnce.frames, (std::vector<std::int64_t>{1, 10, 20}));
    t->CancelInvoke();
    EXPECT_FALSE(t->IsInvoking());

    // A frozen clock freezes them.
    t->InvokeRepeating("Frozen", std::ref(every), 0.1, 0.1);
    // Frames keep running but engine time stands still, so no due time is reached.
    app.clock().SetTimeScale(0);
    RunFor(1.0);
    EXPECT_EQ(every.frames.size(), 4u);
}

TEST_F(EngineTest, InvokesOutliveHidingButNotTheirComponent) {
    app.SetFrameDelta(0.5);
    auto& object = MakeObject("Window");
    auto* t = object.AddComponent<Timed>();
    Calls calls;
    t->InvokeRepeating("Tick", std::ref(calls), 0, 0.5);
    object.SetActive(false);
    RunFor(1.0);
    EXPECT_EQ(calls.frames.size(), 2u);
    Object::Destroy(t);
    RunFor(1.0);
    EXPECT_EQ(calls.frames.size(), 3u);  // the frame of the Destroy still ticked
}

TEST_F(EngineTest, ABadInvokeIsRefusedOrLoggedWithoutStoppingTheOthers) {
    LogCapture log;
    auto* t = MakeObject("Timer").AddComponent<Timed>();
    Calls calls;
    // An interval of 0 is refused outright, so nothing is scheduled under the name.
    t->InvokeRepeating("Spin", std::ref(calls), 0, 0);
    EXPECT_FALSE(t->IsInvoking("Spin"));
    EXPECT_TRUE(log.Contains("repeat interval must be above 0"));
    int thrown = 0;
    t->InvokeRepeating(
        "Throws",
        [&thrown] {
            ++thrown;
            throw std::runtime_error("tick failed");
        },
        0, 1.0 / 30);
    t->Invoke("After", std::ref(calls), 0.05);
    Step(3);
    // A throwing call keeps its schedule: it runs and is logged in each of the three frames, and
    // "After" still fires in the second.
    EXPECT_EQ(thrown, 3);
    EXPECT_EQ(log.Count("[Exception] in invoke 'Throws': tick failed"), 3u);
    EXPECT_EQ(calls.frames, (std::vector<std::int64_t>{2}));
    Object::DestroyImmediate(t);
}
