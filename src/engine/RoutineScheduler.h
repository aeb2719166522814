// The App's table of started routines, in start order. Main thread only. Each frame the App calls
// `RunFramePhase` after Update (NextFrame, Seconds, SecondsRealtime and Until waits that began in
// an earlier frame) and `RunEndOfFramePhase` after LateUpdate (EndOfFrame waits that began before
// the phase), then `Compact` once nothing is running. Stopping a routine that is running (it hid or
// destroyed its own object) only marks it; its frame is destroyed as soon as it suspends. Cost is
// linear in the number of started routines per phase.
#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zolt::engine {

class Clock;

namespace detail {
struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;    // stopped before the owner goes, so never dangling
    Routine::Handle root;          // owned; null once finished or stopped
    std::coroutine_handle<> leaf;  // the innermost frame, to resume
    WaitKind wait = WaitKind::None;
    double target = 0;             // for Seconds / SecondsRealtime
    std::function<bool()> until;   // for Until
    std::int64_t parkFrame = 0;    // frame count when the wait began
    std::uint64_t parkSerial = 0;  // order of the wait's start, for EndOfFrame
    bool running = false;
    bool stopped = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine now up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(Component* owner, RoutineHandle handle);
    void StopAll(Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount(const Component* owner) const;

    void RunFramePhase();
    void RunEndOfFramePhase();
    void Compact();

    // Called by the waits (through detail::Park).
    void Park(detail::RoutineState* state, std::coroutine_handle<> leaf, detail::WaitKind kind,
              double seconds, std::function<bool()> until);

private:
    void Resume(detail::RoutineState* state);
    void Stop(detail::RoutineState* state);
    void DestroyFrame(detail::RoutineState* state);
    detail::RoutineState* Find(std::uint64_t id) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;
    std::uint64_t nextId_ = 0;
    std::uint64_t parkSerial_ = 0;
};

}  // namespace zolt::engine
