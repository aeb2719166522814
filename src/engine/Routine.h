// `Routine`: the resumable routine of game code, a C++20 coroutine run by the frame loop on the
// main thread. A function returning `Routine` does nothing until a component starts it
// (`component.StartRoutine(Fade())`); then it runs at once up to its first wait, and the frame
// loop resumes it when the wait is over. The component owns it: deactivating the component's
// object, destroying the component or `StopRoutine` destroys the coroutine's frame (its locals'
// destructors run; it is never resumed again). An exception that escapes a routine is logged and
// ends that routine alone; one that escapes a nested routine is rethrown in the awaiting one.
//
// Waits, each resumed on the main thread in frame order:
//   co_await NextFrame();            the routine step of the next frame
//   co_await Seconds(s);             first frame at least s seconds of engine (scaled) time later
//   co_await SecondsRealtime(s);     same on the unscaled clock
//   co_await Until(predicate);       no wait if true now; else the first frame where it holds
//   co_await EndOfFrame();           the end of this frame, after LateUpdate
//   co_await OtherRoutine();         runs it inside this one; resumes when it is done
//   co_await completion;             a `Completion` flag (see below)
// Beware lambdas: a coroutine lambda's captures live in the closure object, not in the routine's
// frame, so `StartRoutine([&] () -> Routine {...}())` reads a dead closure after its first wait.
// Pass what the routine needs as parameters (they are copied into the frame) or use a member
// function of the owning component.
// Other code makes its own awaitables by giving its type an `operator co_await` that returns an
// `Until` (see `Completion`): such waits are checked once per frame, after Update, in the order
// the routines were started. A wait costs one check per frame; a routine costs one heap frame.
#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zolt::engine {

class Component;
namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;  // the started routine this frame runs in
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested
        std::exception_ptr error;               // an escaped exception, for the awaiting one

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    // Awaiting a routine runs it inside the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // False for an empty routine (moved from, or already handed to a component).
    explicit operator bool() const { return static_cast<bool>(handle_); }

    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{handle_}; }

    // Gives up ownership of the coroutine frame (used when a component starts it).
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Handle handle_;
};

// Names a started routine for `Component::StopRoutine`. Zero means none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until };
// Records the wait of the routine whose innermost frame is `h` (see RoutineScheduler).
void Park(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Park(h, detail::WaitKind::NextFrame, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Park(h, detail::WaitKind::EndOfFrame, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

// Waits at least one frame, even for zero or negative seconds.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Park(h, detail::WaitKind::Seconds, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct SecondsRealtime {
    double seconds;
    explicit SecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Park(h, detail::WaitKind::SecondsRealtime, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

// The predicate runs on the main thread, once now and then once per frame until it is true; it
// must stay valid for the whole wait. One that throws ends the routine (logged).
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) {
        detail::Park(h, detail::WaitKind::Until, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// A done flag set once by whatever finishes a piece of work (any thread; usually a callback run
// from the inbox) and awaited by a routine: `co_await completion;`. The awaiting routine resumes
// in the first routine step after `Set` (the same frame when `Set` runs in the inbox drain).
// It must outlive the routine's wait.
class Completion {
public:
    void Set() noexcept { done_.store(true, std::memory_order_release); }
    void Reset() noexcept { done_.store(false, std::memory_order_release); }
    bool IsSet() const noexcept { return done_.load(std::memory_order_acquire); }

    Until operator co_await() const {
        return Until([this] { return IsSet(); });
    }

private:
    std::atomic<bool> done_{false};
};

}  // namespace zolt::engine
