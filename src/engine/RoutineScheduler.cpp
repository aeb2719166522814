/*
 * Runs started coroutines a step at a time. Start runs a routine up to its first wait, Park notes
 * what it waits for and which frame to resume, and the two phases test those notes and call
 * Resume. Routine code may start or stop routines while a loop over states_ is running, so the
 * loops go by index and stopping leaves the entry in place; Compact is where entries are removed.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace zolt::engine {

namespace {
// Engine time is a sum of frame deltas; this absorbs the rounding of that sum so that a wait of
// exactly n frames' worth of time ends after n frames.
constexpr double kTimeEpsilon = 1e-6;

std::string OwnerName(const detail::RoutineState* state) {
    return state && state->owner ? state->owner->name() : std::string("?");
}

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}
}  // namespace

namespace detail {
void ReportEscaped(RoutineState* state, std::exception_ptr error) {
    // Formatting or logging can itself throw; that second exception ends here, so the phase goes
    // on to the next routine.
    try {
        Log::Error("[Exception] in a routine of '{}': {}", OwnerName(state), Describe(error));
    } catch (...) {
    }
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (std::size_t i = 0; i < states_.size(); ++i) DestroyFrame(states_[i].get());
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    auto state = std::make_unique<detail::RoutineState>();
    // Ids begin at 1, which leaves 0 free for Find to reject.
    state->id = ++nextId_;
    state->owner = owner;
    state->root = root;
    state->leaf = root;
    // The state is on the heap, so this pointer stays good when states_ grows and moves its
    // elements.
    root.promise().state = state.get();
    detail::RoutineState* s = state.get();
    states_.push_back(std::move(state));
    const RoutineHandle handle{s->id};
    Resume(s);
    return handle;
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle) {
    detail::RoutineState* s = Find(handle.id);
    if (s && s->owner == owner) Stop(s);
}

void RoutineScheduler::StopAll(Component* owner) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        detail::RoutineState* s = states_[i].get();
        if (s->owner == owner) Stop(s);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const detail::RoutineState* s = Find(handle.id);
    // A routine that stopped itself counts as not running at once, though its frame lives until it
    // suspends.
    return s && !s->stopped && s->root;
}

std::size_t RoutineScheduler::RunningCount(const Component* owner) const {
    return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(), [owner](auto& s) {
        return s->owner == owner && !s->stopped && s->root;
    }));
}

void RoutineScheduler::RunFramePhase() {
    const std::int64_t frame = clock_.frameCount();
    const std::size_t n = states_.size();  // routines started during the phase wait a frame
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineState* s = states_[i].get();
        // A wait begun in frame 10 is first tested in frame 11, even a Seconds wait of 0.
        if (s->stopped || !s->root || s->parkFrame >= frame) continue;
        bool due = false;
        switch (s->wait) {
            case detail::WaitKind::NextFrame:
                due = true;
                break;
            case detail::WaitKind::Seconds:
                due = clock_.time() + kTimeEpsilon >= s->target;
                break;
            case detail::WaitKind::SecondsRealtime:
                due = clock_.realtimeSinceStartup() + kTimeEpsilon >= s->target;
                break;
            case detail::WaitKind::Until:
                try {
                    // An empty predicate counts as already true.
                    due = !s->until || s->until();
                } catch (...) {
                    detail::ReportEscaped(s, std::current_exception());
                    Stop(s);
                    continue;
                }
                break;
            default:
                continue;
        }
        if (!due || s->stopped) continue;
        // The wait is cleared before Resume because the routine may park again inside it, and
        // clearing afterwards would wipe the new wait.
        s->wait = detail::WaitKind::None;
        auto predicate = std::move(s->until);
        s->until = nullptr;
        Resume(s);
    }
}

void RoutineScheduler::RunEndOfFramePhase() {
    // The frame count can't tell a wait begun earlier in this frame from one begun in this phase,
    // but the serial can: with parkSerial_ at 7 here, a wait begun by a resumed routine gets 8 and
    // is over the limit.
    const std::uint64_t limit = parkSerial_;  // waits begun in this phase go to the next frame
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineState* s = states_[i].get();
        if (s->stopped || !s->root || s->wait != detail::WaitKind::EndOfFrame ||
            s->parkSerial > limit)
            continue;
        s->wait = detail::WaitKind::None;
        Resume(s);
    }
}

void RoutineScheduler::Compact() {
    // Erasing shifts indexes and frees states, so this must not be called from inside a phase or a
    // routine.
    std::erase_if(states_, [](const auto& s) { return !s->root && !s->running; });
}

void RoutineScheduler::Park(detail::RoutineState* state, std::coroutine_handle<> leaf,
                            detail::WaitKind kind, double seconds, std::function<bool()> until) {
    state->leaf = leaf;
    state->wait = kind;
    state->parkFrame = clock_.frameCount();
    state->parkSerial = ++parkSerial_;
    state->until = nullptr;
    // The target is an absolute time on the clock that RunFramePhase will compare it with: 1.5
    // seconds begun at 2.0 gives 3.5.
    if (kind == detail::WaitKind::Seconds) state->target = clock_.time() + seconds;
    if (kind == detail::WaitKind::SecondsRealtime)
        state->target = clock_.realtimeSinceStartup() + seconds;
    if (kind == detail::WaitKind::Until) state->until = std::move(until);
}

void RoutineScheduler::Resume(detail::RoutineState* s) {
    // Emptied first so that a leaf found after resume() proves that Park was called during this
    // step.
    std::coroutine_handle<> leaf = std::exchange(s->leaf, {});
    if (!leaf || s->stopped || !s->root) return;
    s->running = true;
    leaf.resume();
    s->running = false;
    // A Stop made during the step was only marked; the frame has now suspended, so it can be
    // destroyed.
    if (s->stopped || s->root.done()) {
        DestroyFrame(s);
    } else if (!s->leaf) {
        // Such a routine keeps its entry and still counts as running, but with wait at None both
        // phases pass it over.
        Log::Warning("A routine of '{}' waits on something the frame loop does not resume",
                     OwnerName(s));
    }
}

void RoutineScheduler::Stop(detail::RoutineState* s) {
    if (s->stopped) return;
    s->stopped = true;
    s->wait = detail::WaitKind::None;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // left to Resume.
    if (!s->running) DestroyFrame(s);
}

void RoutineScheduler::DestroyFrame(detail::RoutineState* s) {
    // The state is marked stopped and emptied before the frame goes, because destructors of the
    // routine's locals may call back into the scheduler. With root already null, a nested call
    // finds nothing to destroy twice.
    s->stopped = true;
    s->wait = detail::WaitKind::None;
    s->leaf = {};
    auto predicate = std::move(s->until);
    s->until = nullptr;
    // Destroying the root frame destroys any nested routine it is awaiting with it.
    if (Routine::Handle root = std::exchange(s->root, {})) root.destroy();
}

detail::RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& s : states_)
        if (s->id == id) return s.get();
    return nullptr;
}

}  // namespace zolt::engine
