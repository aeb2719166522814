/*
 * Passes control and errors between nested coroutines and hands waits to the scheduler. Awaiting a
 * child links it to its parent; when the child ends, that link resumes the parent, which rethrows
 * any stored exception.
 */
#include "engine/Routine.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace zolt::engine {

namespace detail {
void ReportEscaped(RoutineState* state, std::exception_ptr error);  // RoutineScheduler.cpp
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A nested routine hands control straight back to the one awaiting it, in the same step.
    if (auto parent = h.promise().continuation) return parent;
    // An outermost routine has no parent, so control returns to whoever resumed it, and the frame
    // stays suspended until it is destroyed.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (continuation)
        error = std::current_exception();
    else
        detail::ReportEscaped(state, std::current_exception());
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    auto& p = child.promise();
    // The child shares its parent's state, so a wait at any depth is recorded for the one started
    // routine.
    p.state = parent.promise().state;
    p.continuation = parent;
    return child;
}

void Routine::Awaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, as this object is its owner.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {
void Park(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until) {
    RoutineState* state = h.promise().state;
    if (!state) {
        Log::Error("A routine waited without being started by a component; it will not resume");
        return;
    }
    App::Current().routines().Park(state, h, kind, seconds, std::move(until));
}
}  // namespace detail

}  // namespace zolt::engine
