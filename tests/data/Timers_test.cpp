/*
 * Runs the two timers on a stepped clock and compares the exact times of their callbacks. Timer
 * only produces a routine; a component has to run it, so its life is tied to that component as
 * well as to Stop. SimpleTimer picks an active component of the scene itself, counts Seconds and
 * calls Elapsed. Time moves only through RunFor, so a callback recorded before the first RunFor
 * happened inside Start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/SimpleTimer.h"
#include "data/Timer.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using zolt::SimpleTimer;
using zolt::Timer;
using zolt::engine::Component;
using zolt::engine::GameObject;
using zolt::engine::LogCapture;
using zolt::engine::RoutineHandle;

namespace {

// Has no behaviour of its own; it is there to host routines.
class Window final : public Component {};

// Frames of a quarter second, so waits end on exact frame times.
class TimersTest : public zolt::test::EngineTest {
protected:
    // One second is four frames, and a quarter is exact in binary, so recorded times can be
    // compared with ==.
    TimersTest() { app.SetFrameDelta(0.25); }

    double Now() { return app.clock().time(); }

    GameObject& object = MakeObject("window");
    Window& window = *object.AddComponent<Window>();
};

}  // namespace

TEST_F(TimersTest, TimerCallsOnceAfterItsDurationAndEnds) {
    std::vector<double> calls;
    Timer timer(1.0f, false, [&] { calls.push_back(Now()); });
    EXPECT_FALSE(timer.Repeat());
    RoutineHandle routine = window.StartRoutine(timer.Start());
    RunFor(3.0);
    EXPECT_EQ(calls, std::vector<double>{1.0});
    EXPECT_FALSE(window.IsRoutineRunning(routine));
}

// Stop does not cut a wait short. A timer stopped at 0.5 still calls back at 1.0 and then ends,
// even if it repeats; stopped before it starts, it never calls. The callback is looked up when the
// wait ends, so a replacement made at 0.5 is the one called at 1.0. Hiding the owner ends the
// routine without a call.
TEST(Timer, StopAndReplaceAtEachMoment) {
    // What happens to a 1 s timer (repeating or not) when the window acts at a given moment.
    enum class Act {
        None,
        StopBeforeStart,
        StopAt0_5,
        StopInSecondCallback,
        ReplaceAt0_5,
        HideAt0_5
    };
    struct Case {
        const char* what;
        bool repeat;
        Act act;
        std::vector<double> calls;     // times of the first callback
        std::vector<double> replaced;  // times of the replacing callback
        bool runningAfter;             // after 3.5 s
    };
    const Case cases[] = {
        {"runs once", false, Act::None, {1.0}, {}, false},
        {"repeats", true, Act::None, {1.0, 2.0, 3.0}, {}, true},
        {"stopped before it starts", false, Act::StopBeforeStart, {}, {}, false},
        {"stopped before it starts, repeating", true, Act::StopBeforeStart, {}, {}, false},
        {"stopped during the wait: still calls back", false, Act::StopAt0_5, {1.0}, {}, false},
        {"stopped during the wait, repeating: calls once", true, Act::StopAt0_5, {1.0}, {}, false},
        {"stopped in its own callback", true, Act::StopInSecondCallback, {1.0, 2.0}, {}, false},
        {"callback replaced during the wait", false, Act::ReplaceAt0_5, {}, {1.0}, false},
        {"callback replaced, repeating", true, Act::ReplaceAt0_5, {}, {1.0, 2.0, 3.0}, true},
        {"owner hidden during the wait", true, Act::HideAt0_5, {}, {}, false},
    };
    for (const auto& c : cases) {
        // Each case gets a new app, so its clock starts at zero and no routine is carried over.
        zolt::test::FreshApp fresh(0.25);
        GameObject& owner = GameObject::Create("window");
        Window& host = *owner.AddComponent<Window>();
        auto now = [&] { return fresh.app().clock().time(); };

        std::vector<double> calls, replaced;
        // The callback has to name the timer it belongs to, so the variable must exist before the
        // timer is built in it.
        std::optional<Timer> timer;
        timer.emplace(1.0f, c.repeat, [&] {
            calls.push_back(now());
            // The time is stored first, so a size of 2 means the second call, at 2.0.
            if (c.act == Act::StopInSecondCallback && calls.size() == 2) timer->Stop();
        });
        if (c.act == Act::StopBeforeStart) timer->Stop();
        RoutineHandle routine = host.StartRoutine(timer->Start());
        fresh.RunFor(0.5);
        if (c.act == Act::StopAt0_5) timer->Stop();
        if (c.act == Act::ReplaceAt0_5) timer->AddCallback([&] { replaced.push_back(now()); });
        if (c.act == Act::HideAt0_5) owner.SetActive(false);
        // Two frames have run already, so this ends at 3.5, between the third call at 3.0 and a
        // fourth that would come at 4.0.
        fresh.RunFor(3.0);

        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(replaced, c.replaced) << c.what;
        EXPECT_EQ(host.IsRoutineRunning(routine), c.runningAfter) << c.what;
        // Repeating routines still hold callbacks that refer to this pass's local variables, which
        // are destroyed before the app is.
        host.StopAllRoutines();
    }
}

TEST_F(TimersTest, RepeatingTimerWithoutCallbackWaitsUntilItsOwnerIsHidden) {
    // A null callback is allowed: the timer goes through its waits, twenty of them in ten seconds,
    // and calls nothing.
    Timer timer(0.5f, true, nullptr);
    RoutineHandle routine = window.StartRoutine(timer.Start());
    RunFor(10.0);
    EXPECT_TRUE(window.IsRoutineRunning(routine));
    object.SetActive(false);
    EXPECT_FALSE(window.IsRoutineRunning(routine));
}

TEST_F(TimersTest, TimersNobodyKeeps) {
    std::vector<double> once, repeating;
    window.StartRoutine(Timer::Start(0.5f, [&] { once.push_back(Now()); }));
    RoutineHandle r =
        window.StartRoutine(Timer::Start(0.75f, true, [&] { repeating.push_back(Now()); }));
    RunFor(2.5);
    EXPECT_EQ(once, std::vector<double>{0.5});
    EXPECT_EQ(repeating, (std::vector<double>{0.75, 1.5, 2.25}));
    window.StopRoutine(r);  // the only way to end it
    // The next call would be at 3.0 and this runs to 3.5, so a count of three shows the routine is
    // gone.
    RunFor(1.0);
    EXPECT_EQ(repeating.size(), 3u);
}

TEST_F(TimersTest, TimerObjectMayGoBeforeItsRoutine) {
    int calls = 0;
    RoutineHandle routine;
    {
        Timer timer(1.0f, false, [&] { ++calls; });
        // The timer is destroyed before any frame runs, so the routine must keep the duration and
        // the callback itself.
        routine = window.StartRoutine(timer.Start());
    }
    RunFor(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(window.IsRoutineRunning(routine));
}

TEST_F(TimersTest, SimpleTimerTicksAtOnceThenEverySecond) {
    SimpleTimer timer;
    std::vector<std::pair<double, int>> ticks;
    // Seconds goes up before Elapsed is called, so the first tick, inside Start at time 0, already
    // reads 1.
    timer.Elapsed = [&] { ticks.emplace_back(Now(), timer.Seconds); };
    EXPECT_EQ(timer.Seconds, 0);
    ASSERT_TRUE(timer.Start());
    EXPECT_EQ(timer.Seconds, 1);
    RunFor(3.0);
    EXPECT_EQ(ticks, (std::vector<std::pair<double, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    timer.Stop();
    RunFor(3.0);
    // Stop keeps the count; it does not go back to zero.
    EXPECT_EQ(timer.Seconds, 4);
    timer.Seconds = 0;  // writable
    ASSERT_TRUE(timer.Start());
    EXPECT_EQ(timer.Seconds, 1);
}

TEST_F(TimersTest, SimpleTimerEndsWithItsRunner) {
    SimpleTimer timer;
    ASSERT_TRUE(timer.Start());
    RunFor(1.0);
    object.SetActive(false);
    RunFor(3.0);
    // One tick came in Start and one at 1.0; hiding the only object ended the rest.
    EXPECT_EQ(timer.Seconds, 2);
    LogCapture log;
    EXPECT_FALSE(timer.Start());  // the runner can no longer run routines
    // A refused start does not tick either.
    EXPECT_EQ(timer.Seconds, 2);
}

TEST(SimpleTimerWithoutScene, RefusesToStartWithoutARunner) {
    zolt::test::FreshApp fresh;
    LogCapture log;
    SimpleTimer timer;
    EXPECT_FALSE(timer.Start());
    EXPECT_EQ(timer.Seconds, 0);
    EXPECT_TRUE(log.Contains("SimpleTimer has no active component"));
}
