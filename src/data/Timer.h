// `Timer`: a one-shot (or repeating) delay of game time with a callback, run as a routine of the
// engine on a component of the window that owns it, so it ends by itself when the window is
// hidden or destroyed. The owner starts it with `component.StartRoutine(timer.Start())` and, as a
// rule, calls `Stop` when hidden.
//
// Each round: if stopped, end; wait `duration` seconds of engine time (resumed in the first frame
// after); call the callback when one is set, even when `Stop` came during the wait (a stop
// prevents the next wait, not the callback of the wait already running); end unless repeating
// and not stopped.
//
// The timer's values live in a block shared with its routines, so a routine outlives the `Timer`
// object safely; `Stop` and `AddCallback` reach routines already running. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/Routine.h"

namespace zolt {

class Timer {
public:
    Timer(float duration, bool repeat, std::function<void()> callback);

    // The timer's routine; each call makes a new one over the same values.
    engine::Routine Start();
    // A timer nobody keeps: it can only be ended by ending the routine.
    static engine::Routine Start(float duration, std::function<void()> callback);
    static engine::Routine Start(float duration, bool repeat, std::function<void()> callback);

    // Takes effect at the routine's next check; never cleared.
    void Stop();
    // Replaces the callback (it keeps no list); a routine already waiting calls the new one.
    void AddCallback(std::function<void()> callback);
    bool Repeat() const;

private:
    struct State {
        bool repeat = false;
        bool stop = false;
        float duration = 0;
        std::function<void()> callback;
    };
    static engine::Routine Run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace zolt
