/*
 * Drives coroutine routines through whole frames and pins down when each kind of wait resumes,
 * what stops a routine and where its exceptions go. A Host component starts the small routines
 * below, Step advances the clock frame by frame, and the test then compares counters or trace
 * lines. The routines report through pointers to the test's locals, so a routine must have ended
 * before those locals go out of scope. Guard objects make the destruction of a coroutine frame
 * countable.
 */
#include "engine/Routine.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

namespace {

// Records each step as "<name>:<what>@<frame>".
struct Trace {
    std::vector<std::string> lines;
    void Add(const std::string& who, const std::string& what) {
        lines.push_back(who + ":" + what + "@" +
                        std::to_string(App::Current().clock().frameCount()));
    }
};

// Without a trace the component stays silent, so a test can add a second owner whose updates do
// not appear among the expected lines.
class Host final : public Component {
public:
    explicit Host(Trace* trace = nullptr) : trace_(trace) {}
    void Update() override {
        if (trace_) trace_->Add(name(), "Update");
    }
    void LateUpdate() override {
        if (trace_) trace_->Add(name(), "LateUpdate");
    }

private:
    Trace* trace_;
};

// Counts when the routine's frame is destroyed (its locals' destructors run).
struct Guard {
    // The count rises only for a frame whose body has reached its Guard. A routine destroyed
    // before it is started never constructs one, so nothing is counted for it.
    int* count;
    ~Guard() { ++*count; }
};

// The name is taken by value so that the coroutine frame owns a copy. A reference to the caller's
// temporary string would dangle after the first wait.
Routine Waits(Trace* t, std::string name) {
    t->Add(name, "begin");
    co_await NextFrame();
    t->Add(name, "next");
    co_await EndOfFrame();
    t->Add(name, "end-of-frame");
    co_await NextFrame();
    t->Add(name, "done");
}

Routine Forever(int* steps, int* destroyed) {
    Guard guard{destroyed};
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner begin");
    co_await NextFrame();
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer begin");
    co_await Inner(log);
    log->push_back("outer after inner");
    co_await Inner(log);  // the same body again: a fresh frame
    log->push_back("outer end");
}

Routine WaitSeconds(double seconds, double* doneAt) {
    co_await Seconds(seconds);
    *doneAt = App::Current().clock().realtimeSinceStartup();
}

Routine WaitRealtime(double seconds, double* doneAt) {
    co_await SecondsRealtime(seconds);
    *doneAt = App::Current().clock().realtimeSinceStartup();
}

// The flag comes in as a pointer, and the predicate reads through it at each check, so the test
// can change it while the routine waits.
Routine Stages(int* stage, const bool* flag) {
    co_await Until([] { return true; });  // already true: no wait at all
    *stage = 1;
    co_await Seconds(0);  // still one frame
    *stage = 2;
    co_await Until([flag] { return *flag; });
    *stage = 3;
}

Routine AwaitCompletion(const Completion* done, std::int64_t* resumedAt) {
    co_await *done;
    *resumedAt = App::Current().clock().frameCount();
}

Routine HideSelf(Host* host, int* after, int* destroyed) {
    Guard guard{destroyed};
    co_await NextFrame();
    host->gameObject().SetActive(false);
    ++*after;  // the rest of this step still runs
    co_await NextFrame();
    ++*after;
}

// Both frames count into the same variable, so a value of 2 means that the inner and the outer one
// are gone.
Routine WaitsInside(int* steps, int* destroyed) {
    Guard outer{destroyed};
    co_await Forever(steps, destroyed);
}

// The wait comes first so that the exception leaves a resumed routine during a frame and not the
// StartRoutine call.
Routine ThrowLater(const char* what) {
    co_await NextFrame();
    throw std::runtime_error(what);
}

Routine CatchNested(int* caught, int* after) {
    try {
        co_await ThrowLater("nested boom");
    } catch (const std::runtime_error&) {
        ++*caught;  // a nested routine's exception reaches the one awaiting it
    }
    // This wait stands after the handler because C++ does not allow co_await inside a catch block.
    // Getting past it shows that the routine is still resumed normally after catching.
    co_await NextFrame();
    ++*after;
}

Routine UntilThrows(const bool* armed, int* destroyed) {
    Guard guard{destroyed};
    // The predicate gives false until armed, so the routine is first left waiting and the
    // exception then comes from a later check, not from the start.
    co_await Until([armed]() -> bool {
        if (*armed) throw std::runtime_error("bad predicate");
        return false;
    });
}

}  // namespace

TEST_F(EngineTest, RoutinesResumeInFrameOrderBetweenUpdateAndLateUpdate) {
    Trace t;
    auto& a = MakeObject("A");
    auto* host = a.AddComponent<Host>(&t);
    // The second routine belongs to another component, which shows that the resume order follows
    // the order of starting across owners.
    auto* other = MakeObject("B").AddComponent<Host>();
    host->StartRoutine(Waits(&t, "r1"));
    other->StartRoutine(Waits(&t, "r2"));
    Step(3);
    const std::vector<std::string> expected = {
        "r1:begin@0", "r2:begin@0",
        // frame 1: Update, routines in start order, LateUpdate, then end of frame
        "A:Update@1", "r1:next@1", "r2:next@1", "A:LateUpdate@1", "r1:end-of-frame@1",
        "r2:end-of-frame@1",
        // frame 2
        "A:Update@2", "r1:done@2", "r2:done@2", "A:LateUpdate@2",
        // frame 3: nothing left to resume
        "A:Update@3", "A:LateUpdate@3"};
    EXPECT_EQ(t.lines, expected);
}

TEST_F(EngineTest, StartRoutineRunsAtOnceUpToTheFirstWaitAndNestedRoutinesRunInline) {
    std::vector<std::string> log;
    auto* host = MakeObject("Host").AddComponent<Host>();
    Routine r = Outer(&log);
    EXPECT_TRUE(log.empty()) << "a routine does nothing until it is started";
    // The routine is moved in, so the component takes over its frame; r must not be started again.
    RoutineHandle h = host->StartRoutine(std::move(r));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin", "inner end",
                                             "outer after inner", "inner begin"}));
    EXPECT_TRUE(host->IsRoutineRunning(h));
    Step();
    // Two lines come from the start, three from the first Step and two from the second, 7 in all.
    // The first Step both ends one Inner and begins the next, so a finished nested routine costs
    // no extra frame.
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_EQ(log.size(), 7u);
    EXPECT_FALSE(host->IsRoutineRunning(h));
}

TEST_F(EngineTest, SecondsUseScaledTimeAndSecondsRealtimeDoNot) {
    app.SetFrameDelta(0.25);
    auto* host = MakeObject("Host").AddComponent<Host>();
    double scaledDoneAt = -1, realDoneAt = -1;
    host->StartRoutine(WaitSeconds(1.0, &scaledDoneAt));
    host->StartRoutine(WaitRealtime(1.0, &realDoneAt));
    // Each frame adds 0.25 s of real time but only 0.125 s of scaled time. The real wait ends
    // after 4 frames at 1.0, the scaled one after 8 at 2.0. These steps are exact in binary, which
    // allows the strict comparison.
    app.clock().SetTimeScale(0.5);
    RunFor(3.0);
    EXPECT_DOUBLE_EQ(realDoneAt, 1.0);
    EXPECT_DOUBLE_EQ(scaledDoneAt, 2.0);  // half speed: one engine second takes two
}

TEST_F(EngineTest, ADayLongWaitPassesOnTheManualClock) {
    app.SetFrameDelta(60.0);
    auto* host = MakeObject("Host").AddComponent<Host>();
    double doneAt = -1;
    host->StartRoutine(WaitSeconds(24 * 3600.0, &doneAt));
    // Stops one frame short: 1439 of the 1440 one-minute frames have run, so the wait must still
    // be open.
    RunFor(24 * 3600.0 - 60.0);
    EXPECT_EQ(doneAt, -1);
    Step();
    EXPECT_DOUBLE_EQ(doneAt, 24 * 3600.0);
    EXPECT_EQ(app.clock().frameCount(), 24 * 60);

    // The default frame rate gets there too, in whole frames and without drift.
    app.SetFrameDelta(1.0 / 30.0);
    // 2.4 s are 72 frames of 1/30 s. That step has no exact binary form, so the end time is
    // compared with a tolerance.
    double thirtiethsDoneAt = -1;
    host->StartRoutine(WaitSeconds(2.4, &thirtiethsDoneAt));
    RunFor(2.4);
    EXPECT_NEAR(thirtiethsDoneAt, 24 * 3600.0 + 2.4, 1e-6);
}

TEST_F(EngineTest, ZeroSecondsAndAlreadyTrueUntilBehaveAsTheFrameLoopExpects) {
    auto* host = MakeObject("Host").AddComponent<Host>();
    int stage = 0;
    bool flag = false;
    host->StartRoutine(Stages(&stage, &flag));
    // The first Until is already true, so the start alone reaches stage 1. Seconds(0) then takes
    // one frame to reach 2, where the routine stays until the flag is set.
    EXPECT_EQ(stage, 1);
    Step();
    EXPECT_EQ(stage, 2);
    Step(5);
    EXPECT_EQ(stage, 2);
    flag = true;
    Step();
    EXPECT_EQ(stage, 3);
}

TEST_F(EngineTest, ACompletionSetFromTheInboxResumesItsRoutineInTheSameFrame) {
    auto* host = MakeObject("Host").AddComponent<Host>();
    Completion reply;
    std::int64_t resumedAt = -1;
    host->StartRoutine(AwaitCompletion(&reply, &resumedAt));
    Step(2);
    // Two frames have passed, so the post is handled in frame 3. Resuming in that same frame
    // requires the inbox to run before the waiting routine is checked.
    App::PostToMain([&reply] { reply.Set(); });
    Step();
    EXPECT_EQ(resumedAt, 3);
}

TEST_F(EngineTest, HidingOrDestroyingTheOwnerStopsItsRoutinesAndDestroysTheirFrames) {
    struct Case {
        const char* name;
        void (*stop)(GameObject& parent, Host& host, RoutineHandle h);
        int stepsAfter;  // steps counted over the three frames that follow
    };
    const Case cases[] = {
        {"hide the object",
         [](GameObject&, Host& h, RoutineHandle) { h.gameObject().SetActive(false); }, 0},
        {"hide a parent", [](GameObject& p, Host&, RoutineHandle) { p.SetActive(false); }, 0},
        {"destroy the component now",
         [](GameObject&, Host& h, RoutineHandle) { Object::DestroyImmediate(&h); }, 0},
        // Destroy waits for the end of the frame, so the routine has one more step.
        {"destroy the parent at end of frame",
         [](GameObject& p, Host&, RoutineHandle) { Object::Destroy(&p); }, 1},
        {"StopRoutine", [](GameObject&, Host& h, RoutineHandle r) { h.StopRoutine(r); }, 0},
        {"StopAllRoutines", [](GameObject&, Host& h, RoutineHandle) { h.StopAllRoutines(); }, 0},
        // Turning a component off stops its Update, not its routines.
        {"disable the component only",
         [](GameObject&, Host& h, RoutineHandle) { h.SetEnabled(false); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = MakeObject("Parent");
        // Some cases destroy the parent, which leaves the plain reference dangling. The Ref turns
        // false instead, so it tells below whether there is still something to destroy.
        Ref<GameObject> keep(parent);
        auto* host = parent.AddChild("Child").AddComponent<Host>();
        int steps = 0, destroyed = 0;
        RoutineHandle h = host->StartRoutine(Forever(&steps, &destroyed));
        Step();
        // One step runs inside StartRoutine and one in the frame, so every case starts from 2.
        ASSERT_EQ(steps, 2);
        c.stop(parent, *host, h);
        Step(3);
        EXPECT_EQ(steps, 2 + c.stepsAfter);
        // Only the case that disables the component takes all three further steps, so only there
        // is the frame still alive.
        EXPECT_EQ(destroyed, c.stepsAfter == 3 ? 0 : 1);
        // Ends the routine that is still running in that case. Its Guard writes to a local of this
        // loop pass, so the frame may not outlive it. For the other cases the count must stay at
        // 1, with no second destruction.
        if (keep) Object::DestroyImmediate(keep.get());
        EXPECT_FALSE(keep);
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(EngineTest, StoppingARoutineDestroysTheNestedRoutineItAwaits) {
    auto& object = MakeObject("Host");
    auto* host = object.AddComponent<Host>();
    int steps = 0, destroyed = 0;
    host->StartRoutine(WaitsInside(&steps, &destroyed));
    Step(2);
    EXPECT_EQ(steps, 3);
    object.SetActive(false);
    // No Step has run since the object was hidden, so both frames are destroyed inside SetActive.
    EXPECT_EQ(destroyed, 2);  // the inner frame and the outer one
    object.SetActive(true);
    Step();
    // Showing the object again does not bring back a stopped routine: the count stays at 3, one
    // from the start and two from the frames.
    EXPECT_EQ(steps, 3);
}

TEST_F(EngineTest, ARoutineThatHidesItsOwnObjectFinishesItsStepAndIsNotResumed) {
    auto* host = MakeObject("Window").AddComponent<Host>();
    int after = 0, destroyed = 0;
    host->StartRoutine(HideSelf(host, &after, &destroyed));
    Step(3);
    // The increment after hiding runs, the one after the next wait does not. The frame is
    // destroyed once, although the stop came from inside the running routine.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(EngineTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    LogCapture log;
    auto& object = MakeObject("Hidden");
    auto* host = object.AddComponent<Host>();
    object.SetActive(false);
    int destroyed = 0, steps = 0;
    // The refused routine never ran its body, so its Guard does not exist and destroyed cannot
    // show that the frame was freed.
    RoutineHandle h = host->StartRoutine(Forever(&steps, &destroyed));
    EXPECT_FALSE(h);
    EXPECT_EQ(steps, 0);  // and its frame is freed (the leak checker would say otherwise)
    EXPECT_TRUE(log.Contains("'Hidden' is inactive"));
}

TEST_F(EngineTest, AnExceptionEscapingARoutineIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    auto& object = MakeObject("Thrower");
    auto* host = object.AddComponent<Host>();
    int otherSteps = 0, destroyed = 0, caught = 0, after = 0;
    host->StartRoutine(Forever(&otherSteps, &destroyed));
    RoutineHandle bad = host->StartRoutine(ThrowLater("boom"));
    host->StartRoutine(CatchNested(&caught, &after));
    Step(3);
    EXPECT_EQ(log.Count("[Exception] in a routine of 'Thrower': boom"), 1u);
    EXPECT_FALSE(log.Contains("nested boom")) << "caught by the awaiting routine";
    EXPECT_FALSE(host->IsRoutineRunning(bad));
    // One step at the start and one in each of three frames: the routine beside the failing one
    // loses none.
    EXPECT_EQ(otherSteps, 4);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(after, 1);
    // Forever does not end by itself and its Guard writes to a local of this test, so its owner is
    // destroyed before the test returns.
    Object::DestroyImmediate(&object);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(EngineTest, AnUntilPredicateThatThrowsEndsItsRoutine) {
    LogCapture log;
    auto* host = MakeObject("Host").AddComponent<Host>();
    int destroyed = 0;
    bool armed = false;
    RoutineHandle h = host->StartRoutine(UntilThrows(&armed, &destroyed));
    Step();
    EXPECT_TRUE(host->IsRoutineRunning(h));
    armed = true;
    Step();
    EXPECT_FALSE(host->IsRoutineRunning(h));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.Contains("bad predicate"));
}
