// `SimpleTimer`: counts seconds of game time and calls `Elapsed` on each tick, on a routine of its
// runner, the first active component of the loaded scenes when the timer is made. The first tick
// comes at once on `Start` (so `Seconds` is 1 before the first wait), then one a second until
// `Stop`, the runner's object stops being active, or the timer is destroyed. Main thread only;
// the routine points at the timer, so the timer is neither copied nor moved.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace zolt {

class SimpleTimer {
public:
    SimpleTimer();
    ~SimpleTimer();
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;

    // Starts counting on the runner (a count already running is ended first). False, logged,
    // when there is no runner or it can no longer run routines.
    bool Start();
    // Ends the count; `Seconds` keeps its value.
    void Stop();

    int Seconds = 0;                // ticks since Start
    std::function<void()> Elapsed;  // ElapsedSeconds: called on each tick; may be empty

private:
    static engine::Routine Count(SimpleTimer* timer);

    engine::Ref<engine::Component> runner_;
    engine::RoutineHandle routine_;
};

}  // namespace zolt
