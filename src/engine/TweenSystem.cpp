/*
 * Moves tweens and sequences through time. AfterUpdate hands each live, unpaused tween its frame
 * time through Advance, which calls GotoTime; that works out the pass and the place in it, and
 * EvaluatePass then either applies the eased value to a track or has MoveEntries drive a
 * sequence's entries, whose tweens go through GotoTime in turn. Callbacks run in the middle of
 * this and may kill the tween, so `killed` is read again after them. Killing only sets that flag;
 * the list is shortened at the end of AfterUpdate.
 */
#include "engine/TweenSystem.h"

#include "engine/Log.h"
#include "engine/SafeCall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolt::engine {

namespace detail {

namespace {
// Frame times are sums of floating steps: an end within a microsecond counts as reached, so a
// 0.2 s tween ends in its sixth frame of 1/30 s and not in a seventh.
constexpr double kEpsilon = 1e-6;
}  // namespace

// The delay counts once, not once per loop: delay 0.5, duration 2 and 3 loops give 6.5.
double TweenState::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

// One lost target among a sequence's unkilled entries makes the whole sequence count as dead;
// entries already killed are passed over, and an empty sequence counts as alive.
bool TweenState::TargetsAlive() const {
    if (track) return track->target() != nullptr;
    for (const Entry& e : entries)
        if (e.tween && !e.tween->killed && !e.tween->TargetsAlive()) return false;
    return true;
}

bool TweenState::Matches(const Object& target) const {
    if (track) {
        const Object* t = track->target();
        const Object* object = track->gameObject();
        return (t && t == &target) || (object && object == &target);
    }
    for (const Entry& e : entries)
        if (e.tween && !e.tween->killed && e.tween->Matches(target)) return true;
    return false;
}

void TweenState::Fire(const std::function<void()>& callback, const char* what) const {
    if (killed || !callback) return;
    auto copy = callback;
    SafeCall(what, copy);
}

void TweenState::GotoTime(double t) {
    if (killed) return;
    const double full = FullDuration();
    if (t >= full - kEpsilon) t = full;
    // Written as a negation so that NaN becomes 0 as well.
    if (!(t > 0)) t = 0;
    elapsed = t;
    double u = t - delay;
    if (u < 0 && u > -kEpsilon) u = 0;
    if (u < 0) {
        // Back inside the delay (a sequence going backwards): the start values.
        if (started) EvaluatePass(0, 0);
        return;
    }
    if (!started) {
        started = true;
        // Runs before Capture, so the start values read below include what this callback changed.
        Fire(onStart, "a tween's start callback");
        if (killed) return;
        if (track) track->Capture();
    }
    std::int64_t k = 0;
    double pos = 0;
    if (duration <= 0) {
        k = Endless() ? 0 : loops - 1;
    } else if (!Endless() && u >= duration * loops - kEpsilon) {
        // The exact end belongs to the last pass: with duration 1 and 3 loops, u = 3 would floor
        // to a fourth pass, so it becomes k = 2, pos = 1. An earlier boundary opens the next pass:
        // u = 2 gives k = 2, pos = 0.
        k = loops - 1;
        pos = duration;
    } else {
        k = static_cast<std::int64_t>(std::floor(u / duration));
        pos = std::clamp(u - static_cast<double>(k) * duration, 0.0, duration);
    }
    EvaluatePass(k, pos);
    if (killed) return;
    Fire(onUpdate, "a tween's update callback");
}

void TweenState::EvaluatePass(std::int64_t k, double pos) {
    const bool backward = loopType == LoopType::Yoyo && k % 2 == 1;
    const double p = backward ? duration - pos : pos;
    if (track) {
        // However many passes a long step skips, the old one is ended once and the new one entered
        // directly. A backward Yoyo pass is left without applying its end.
        if (k != pass) {
            // The pass it was in ends first, so its last way points are reached.
            if (!(loopType == LoopType::Yoyo && pass % 2 == 1)) {
                track->Apply(Evaluate(ease, 1));
                FireWaypoints();
                if (killed) return;
            }
            pass = k;
            if (!backward) track->BeginForwardPass();
        }
        const float f = duration > 0 ? static_cast<float>(p / duration) : 1.0f;
        track->Apply(Evaluate(ease, f));
        FireWaypoints();
        return;
    }
    // A Restart sequence of duration 2 going from 1.5 to 0.5 of the next pass moves its entries
    // 1.5 to 2, 2 to 0, then 0 to 0.5. With Yoyo the new pass starts where the old one ended, so
    // they move 1.5 to 2, then 2 to 1.5.
    if (k != pass) {
        // Finish the pass the entries stand in, then go to where the new pass begins.
        const bool wasBackward = loopType == LoopType::Yoyo && pass % 2 == 1;
        const double end = wasBackward ? 0 : duration;
        MoveEntries(passPos, end);
        passPos = end;
        if (killed) return;
        const double start = backward ? duration : 0;
        if (start != passPos) MoveEntries(passPos, start);
        passPos = start;
        if (killed) return;
        pass = k;
        // Moving back to 0 re-arms only callbacks placed after 0; those at 0 itself need this to
        // run again.
        if (!backward)
            for (Entry& e : entries) e.fired = false;
    }
    MoveEntries(passPos, p);
    passPos = p;
}

void TweenState::FireWaypoints() {
    std::vector<int> reached;
    track->TakeWaypoints(reached);
    if (!onWaypoint) return;
    for (int index : reached) {
        if (killed) return;
        auto copy = onWaypoint;
        SafeCall("a tween's way-point callback", copy, index);
    }
}

// Brings the entries to `to`, in list order going forward and in reverse order going back, so that
// where entries set the same value the earlier one has the last word on the way back. Plain
// callbacks run only going forward.
void TweenState::MoveEntries(double from, double to) {
    if (to >= from) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            if (!e.tween) {
                if (!e.fired && e.at <= to + kEpsilon) {
                    e.fired = true;
                    Fire(e.callback, "a sequence callback");
                    if (killed) return;
                }
                continue;
            }
            TweenState& c = *e.tween;
            if (c.killed || to + kEpsilon < e.at) continue;
            const double full = c.FullDuration();
            // An entry at 1 lasting 2 stands at 0.5 when `to` is 1.5, and at 2 for every `to` from
            // 3 on.
            const double local = std::clamp(to - e.at, 0.0, full);
            // An entry already standing at its time is left alone, so finished ones stop updating;
            // `started` is tested too because a zero-length tween is at its time before it has
            // ever run.
            if (local != c.elapsed || !c.started) c.GotoTime(local);
            if (killed) return;
            if (!c.killed && c.elapsed >= full && !c.completeFired) {
                c.completeFired = true;
                c.Fire(c.onComplete, "a tween's completion callback");
                if (killed) return;
            }
        }
        return;
    }
    for (std::size_t i = entries.size(); i-- > 0;) {
        Entry& e = entries[i];
        if (!e.tween) {
            // Going back runs nothing, but a callback now ahead again may fire on the next way
            // forward.
            if (e.at > to + kEpsilon) e.fired = false;
            continue;
        }
        TweenState& c = *e.tween;
        if (c.killed || !c.started) continue;
        const double full = c.FullDuration();
        const double local = std::clamp(to - e.at, 0.0, full);
        if (local != c.elapsed) c.GotoTime(local);
        if (killed) return;
        // Leaving its end lets the entry report completion again when it next gets there.
        if (c.elapsed < full) c.completeFired = false;
    }
}

// `started` stays set, so playing again neither runs the start callback nor captures new start
// values. A tween that never started has no value to put back.
void TweenState::Rewind() {
    if (started) {
        if (track) {
            pass = 0;
            track->BeginForwardPass();
            track->Apply(Evaluate(ease, 0));
            std::vector<int> ignored;
            track->TakeWaypoints(ignored);
        } else {
            if (passPos > 0) MoveEntries(passPos, 0);
            pass = 0;
            passPos = 0;
            for (Entry& e : entries) e.fired = false;
        }
    }
    elapsed = 0;
    complete = false;
    completeFired = false;
}

}  // namespace detail

TweenSystem& TweenSystem::Current() {
    return App::Current().System<TweenSystem>();
}

// The list and the caller share the state. A negative, NaN or infinite duration becomes 0, and
// holding the current frame makes AfterUpdate skip the tween until the next one.
std::shared_ptr<detail::TweenState> TweenSystem::Add(std::unique_ptr<detail::Track> track,
                                                     double duration, bool sequence) {
    auto state = std::make_shared<detail::TweenState>();
    state->track = std::move(track);
    state->isSequence = sequence;
    state->duration = duration > 0 && std::isfinite(duration) ? duration : 0;
    state->holdFrame = App::Current().clock().frameCount();
    if (sequence) state->ease = Ease::Linear;
    tweens_.push_back(state);
    return state;
}

// Only marks the matches, without running their completion callbacks, so it can be called from a
// callback while AfterUpdate walks the list. A tween inside a sequence is not found by its own id.
int TweenSystem::Kill(std::string_view id) {
    int n = 0;
    for (auto& s : tweens_)
        if (Live(*s) && s->id == id) {
            s->killed = true;
            ++n;
        }
    return n;
}

int TweenSystem::Kill(const Object& target) {
    int n = 0;
    for (auto& s : tweens_)
        if (Live(*s) && s->Matches(target)) {
            s->killed = true;
            ++n;
        }
    return n;
}

int TweenSystem::KillAll() {
    int n = 0;
    for (auto& s : tweens_)
        if (Live(*s) && !s->surviveKillAll) {
            s->killed = true;
            ++n;
        }
    return n;
}

int TweenSystem::Complete(std::string_view id) {
    // Completion callbacks may start or end tweens: pick the matches first.
    std::vector<std::shared_ptr<detail::TweenState>> matches;
    for (auto& s : tweens_)
        if (Live(*s) && !s->complete && s->id == id) matches.push_back(s);
    int n = 0;
    // Tested again because the callback of an earlier match may have killed or completed this one.
    for (auto& s : matches)
        if (Live(*s) && !s->complete) {
            CompleteNow(*s);
            ++n;
        }
    return n;
}

bool TweenSystem::IsTweening(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& s) { return Live(*s) && !s->complete && s->id == id; });
}

bool TweenSystem::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& s) {
        return Live(*s) && !s->complete && s->Matches(target);
    });
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return Live(*s); }));
}

void TweenSystem::CompleteNow(detail::TweenState& s) {
    if (s.killed || s.complete || s.nested) return;
    if (!s.TargetsAlive()) {
        s.killed = true;
        return;
    }
    if (s.Endless()) {
        // End at the end of the pass it is in.
        const double u = std::max(0.0, s.elapsed - s.delay);
        // Setting `loops` makes the tween finite from here on. With delay 1, duration 1 and
        // elapsed 3.2, u is 2.2, so it gets 3 loops and ends at 4. The cap keeps the conversion to
        // int within range.
        s.loops =
            s.duration > 0
                ? static_cast<int>(std::min(std::floor(u / s.duration) + 1,
                                            static_cast<double>(std::numeric_limits<int>::max())))
                : 1;
    }
    s.GotoTime(s.FullDuration());
    if (s.killed) return;
    // Set before the callback, so a call back into CompleteNow from there returns at once.
    s.complete = true;
    s.Fire(s.onComplete, "a tween's completion callback");
}

void TweenSystem::Advance(detail::TweenState& s, double dt) {
    if (s.Endless() && s.duration <= 0) {
        Log::Warning("An endless tween without duration was stopped");
        s.killed = true;
        return;
    }
    s.GotoTime(s.elapsed + dt);
    // The plain comparison is enough because GotoTime sets `elapsed` to exactly the full duration
    // once it is within the tolerance.
    if (s.killed || s.Endless() || s.elapsed < s.FullDuration()) return;
    s.complete = true;
    s.Fire(s.onComplete, "a tween's completion callback");
}

void TweenSystem::AfterUpdate() {
    const Clock& clock = App::Current().clock();
    const std::int64_t frame = clock.frameCount();
    // Tweens made by callbacks during this step wait for the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer, since a callback that adds a tween may reallocate the list.
        // Indices stay valid because nothing is removed before the loop ends.
        std::shared_ptr<detail::TweenState> s = tweens_[i];
        if (!Live(*s) || s->complete || s->paused || s->holdFrame >= frame) continue;
        if (!s->TargetsAlive()) {
            s->killed = true;  // its object is gone: end without a word
            continue;
        }
        Advance(*s, s->time == TweenTime::Unscaled ? clock.unscaledDeltaTime() : clock.deltaTime());
    }
    // Finished tweens with `autoKill` off stay listed. Those taken into a sequence leave here and
    // live on through its entry.
    std::erase_if(tweens_, [](const auto& s) { return !Live(*s); });
}

}  // namespace zolt::engine
