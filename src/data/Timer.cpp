/*
 * Runs the delay as a coroutine over a shared state block. `Run` takes the shared pointer by
 * value, so the coroutine's frame keeps the block alive; the static overloads depend on this,
 * because their local timer is gone when they return. `Stop` and `AddCallback` only write to the
 * block, and the loop picks the change up when it next reads it.
 */
#include "data/Timer.h"

namespace zolt {

Timer::Timer(float duration, bool repeat, std::function<void()> callback)
    : state_(std::make_shared<State>(State{repeat, false, duration, std::move(callback)})) {}

engine::Routine Timer::Start() {
    return Run(state_);
}

engine::Routine Timer::Start(float duration, std::function<void()> callback) {
    return Start(duration, false, std::move(callback));
}

engine::Routine Timer::Start(float duration, bool repeat, std::function<void()> callback) {
    Timer timer(duration, repeat, std::move(callback));
    return timer.Start();
}

void Timer::Stop() {
    state_->stop = true;
}

void Timer::AddCallback(std::function<void()> callback) {
    state_->callback = std::move(callback);
}

bool Timer::Repeat() const {
    return state_->repeat;
}

engine::Routine Timer::Run(std::shared_ptr<State> state) {
    for (;;) {
        // A timer stopped before its routine gets here ends with no wait and no callback.
        if (state->stop) co_return;
        co_await engine::Seconds(state->duration);
        if (state->callback) {
            // A copy: the callback may replace itself through AddCallback while it runs.
            std::function<void()> callback = state->callback;
            callback();
        }
        // The stop flag is read after the callback, so a callback that calls `Stop` ends a
        // repeating timer without another wait.
        if (!state->repeat || state->stop) co_return;
    }
}

}  // namespace zolt
