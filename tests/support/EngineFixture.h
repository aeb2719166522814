// A fresh engine for one test: an App on a manual clock (frame delta 1/30 s unless set), made
// when the test starts and destroyed (with every object, routine and pool thread) when it ends.
// Frames run only when the test steps them, so time-based code is deterministic and a day of
// engine time passes in microseconds. The clock is frozen between the test's moves unless the
// test asks for the moving clock (`TestClock::Moving`, `UseMovingClock`): then it also moves on a
// microsecond at every raw read, as the shipped client's real clock has moved on by its next
// read, still deterministic; the tests of timers run on it, those that count exact frames keep
// the frozen one. Use `EngineTest` as a GoogleTest fixture, or `FreshApp`
// as a local where a fixture does not fit (one App at a time either way). The App outlives the
// test body, so its teardown is silent: objects still alive at the end are freed without their
// OnDisable / OnDestroy (which could reach the body's dead locals). A routine whose frame holds
// something that points at the body's locals must still be ended before the body returns.
#pragma once

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zolt::test {

enum class TestClock { Frozen, Moving };

// How far the moving clock moves at every raw read.
inline constexpr double kMovingClockStep = 1e-6;

inline void SetTestClock(engine::ManualClock& clock, TestClock mode) {
    clock.SetStepPerRead(mode == TestClock::Moving ? kMovingClockStep : 0);
}

class FreshApp {
public:
    explicit FreshApp(double frameDelta = 1.0 / 30.0, int poolThreads = 2,
                      TestClock mode = TestClock::Frozen)
        : app_(engine::ClockMode::Manual, poolThreads) {
        app_.SetFrameDelta(frameDelta);
        app_.SetTeardown(engine::Teardown::Silent);
        SetTestClock(clock(), mode);
    }

    engine::App& app() { return app_; }
    engine::ManualClock& clock() { return *app_.manualClock(); }
    void Step(int frames = 1) { app_.Step(frames); }
    void RunFor(double seconds) { app_.RunFor(seconds); }

private:
    engine::App app_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { app.SetTeardown(engine::Teardown::Silent); }

    engine::App app{engine::ClockMode::Manual};
    engine::ManualClock& clock = *app.manualClock();

    void Step(int frames = 1) { app.Step(frames); }
    void RunFor(double seconds) { app.RunFor(seconds); }
    void UseMovingClock() { SetTestClock(clock, TestClock::Moving); }
    engine::GameObject& MakeObject(std::string name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(std::move(name), parent);
    }
};

}  // namespace zolt::test
