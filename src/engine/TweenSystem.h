// `TweenSystem`: the App's list of running tweens (see Tween.h for what a tween does). It
// advances every top-level tween once per frame, after Update, in the order the tweens were
// made; a tween made or restarted during a frame first moves in the next one. Callbacks run
// inside that step and may start, kill or complete any tween; ended tweens leave the list at the
// end of the step. `detail::TweenState` is one tween or sequence: its options and where it is.
// Main thread only.
#pragma once

#include "engine/App.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

namespace detail {

struct TweenState {
    // A sequence's entry: a tween, or a callback when `tween` is null.
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    // Options.
    std::unique_ptr<Track> track;  // null for a sequence
    bool isSequence = false;
    std::vector<Entry> entries;
    double lastStart = 0;  // where a sequence's entry added last begins (Join)
    std::string id;
    double delay = 0;
    double duration = 0;  // one pass
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Default;
    TweenTime time = TweenTime::Scaled;
    bool autoKill = true;
    bool surviveKillAll = false;
    std::function<void()> onStart, onUpdate, onComplete;
    std::function<void(int)> onWaypoint;

    // Where it is.
    std::int64_t holdFrame = 0;  // does not move in this frame (made or restarted in it)
    double elapsed = 0;          // seconds played, delay included
    bool started = false;        // past its delay once: start values read
    bool paused = false;
    bool complete = false;
    bool completeFired = false;  // a sequence's entry: its OnComplete ran in this pass
    bool killed = false;
    bool nested = false;    // inside a sequence
    std::int64_t pass = 0;  // the pass it stands in, and (sequences) where in it its entries are
    double passPos = 0;

    bool Endless() const { return loops < 0; }
    double FullDuration() const;
    bool TargetsAlive() const;
    bool Matches(const Object& target) const;
    // Moves to a time (clamped to [0, full]), setting values and running callbacks.
    void GotoTime(double t);
    // Back to the start values, at time 0.
    void Rewind();
    // Runs a callback unless the tween is killed (a copy: the callback may replace itself).
    void Fire(const std::function<void()>& callback, const char* what) const;

private:
    void EvaluatePass(std::int64_t passIndex, double pos);
    void MoveEntries(double from, double to);
    void FireWaypoints();
};

}  // namespace detail

class TweenSystem final : public FrameSystem {
public:
    // The current App's system.
    static TweenSystem& Current();

    std::shared_ptr<detail::TweenState> Add(std::unique_ptr<detail::Track> track, double duration,
                                            bool sequence);
    int Kill(std::string_view id);
    int Kill(const Object& target);
    int KillAll();
    int Complete(std::string_view id);
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const Object& target) const;
    int ActiveCount() const;

    // Runs a tween to its end (the end of the current pass when endless) and completes it.
    static void CompleteNow(detail::TweenState& state);

    void AfterUpdate() override;

private:
    static bool Live(const detail::TweenState& s) {
        return !s.killed && !s.nested && !(s.complete && s.autoKill);
    }
    void Advance(detail::TweenState& state, double dt);

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace zolt::engine
