// Tweens: values of scene objects moved over time on the engine clock. A starter of `Tweens`
// (`LocalMoveTo`, `ScaleTo`, `AlphaTo`, `LocalPath`, ...) makes a tween that plays by itself from
// the next frame on; the `Tween` it returns is a weak handle that sets options (delay, easing,
// loops, id, callbacks) and controls the tween later, and that does nothing once the tween is
// gone. A tween belongs to the App's `TweenSystem`, which advances every tween once per frame,
// right after Update, by the scaled frame time (or the unscaled one, `SetUpdate`).
// - Start values are read when the tween starts, after its delay; `SetRelative` makes the end a
//   change from the start. A loop pass replays from the values read at the first start.
// - Loops: `SetLoops(n)` plays n passes (-1: endlessly), each from the start (`Restart`) or
//   alternately forwards and backwards (`Yoyo`); the delay comes once, before the first pass.
// - A tween ends when its last pass ends: OnComplete runs, then (unless `SetAutoKill(false)`)
//   the tween is gone. A killed tween (`Kill`, by id, by target, all) stops where it is and never
//   runs OnComplete or any other callback. A tween whose target object is destroyed ends the
//   same way, silently, at the next frame. `Tweens::KillAll` spares a tween marked with
//   `SetSurviveKillAll`: one whose completion some state depends on (the blocker's fade, whose
//   end hides the blocker) must not be ended by a feature that stops all of its own animations.
// - A `Sequence` plays tweens (moved into it; they no longer play alone), intervals and callbacks
//   on one time line; it loops, carries an id and callbacks like any tween, and ends silently
//   when any of its tweens' targets is destroyed. The easing of a sequence itself is ignored.
// - Widget tweens (`AlphaTo`, `ColorTo`, `HeightTo`) take any component with the widget's
//   members (see the concepts below); `To` and `Value` tween any float, vector or colour.
// Main thread only. A running tween costs one small heap block and a few calls per frame.
#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt::engine {

enum class LoopType { Restart, Yoyo };
enum class TweenTime { Scaled, Unscaled };

template <typename V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, Vector3> || std::same_as<V, Color>;

template <typename W>
concept AlphaTarget = std::derived_from<W, Component> && requires(W& w, const W& cw, float a) {
    { cw.alpha() } -> std::convertible_to<float>;
    w.SetAlpha(a);
};
template <typename W>
concept ColorTarget = std::derived_from<W, Component> && requires(W& w, const W& cw, Color c) {
    { cw.color() } -> std::convertible_to<Color>;
    w.SetColor(c);
};
template <typename W>
concept HeightTarget = std::derived_from<W, Component> && requires(W& w, const W& cw, int h) {
    { cw.height() } -> std::convertible_to<int>;
    w.SetHeight(h);
};

namespace detail {

struct TweenState;

// One animated property of a tween.
class Track {
public:
    virtual ~Track() = default;
    // The object whose death ends the tween (null once destroyed), and its game object; both are
    // what `Tweens::Kill(target)` matches.
    virtual const Object* target() const = 0;
    virtual const GameObject* gameObject() const = 0;
    // Reads the start value (the tween starts).
    virtual void Capture() = 0;
    // Sets the value for an eased progress (0 start, 1 end; may overshoot).
    virtual void Apply(float progress) = 0;
    virtual void SetRelative(bool) {}
    // A forward pass begins (paths count their way points again).
    virtual void BeginForwardPass() {}
    // Way points reached by the last Apply, in order (paths only).
    virtual void TakeWaypoints(std::vector<int>&) {}
};

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// A property read and written through two functions, which run only while `owner` lives.
template <TweenValue V>
class ValueTrack final : public Track {
public:
    ValueTrack(Object& owner, const GameObject* object, std::function<V()> get,
               std::function<void(V)> set, V end, std::optional<V> from = std::nullopt)
        : owner_(owner),
          object_(object),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          fixedFrom_(from) {}

    const Object* target() const override { return owner_.get(); }
    const GameObject* gameObject() const override { return object_.get(); }
    void Capture() override {
        if (!owner_) return;
        from_ = fixedFrom_ ? *fixedFrom_ : (get_ ? get_() : V{});
        to_ = relative_ ? Add(from_, end_) : end_;
    }
    void Apply(float progress) override {
        if (owner_ && set_) set_(Lerp(from_, to_, progress));
    }
    void SetRelative(bool relative) override { relative_ = relative; }

private:
    Ref<Object> owner_;
    Ref<const GameObject> object_;
    std::function<V()> get_;
    std::function<void(V)> set_;
    V end_;
    std::optional<V> fixedFrom_;
    V from_{};
    V to_{};
    bool relative_ = false;
};

}  // namespace detail

class Tween {
public:
    Tween() = default;

    Tween& SetId(std::string id);
    // Seconds before the first pass; negative counts as 0.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops: passes to play, -1 for endless (0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetRelative(bool relative = true);
    Tween& SetUpdate(TweenTime time);
    // Whether the tween is gone once it completes (default); a kept one can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // Left playing by `Tweens::KillAll` (killing it by id, by target or itself still works).
    Tween& SetSurviveKillAll(bool survive = true);
    // When the tween starts (after its delay), before its first value is set.
    Tween& OnStart(std::function<void()> callback);
    // After every change of its values.
    Tween& OnUpdate(std::function<void()> callback);
    // Paths: the index of each way point as it is reached, in order, on forward passes.
    Tween& OnWaypoint(std::function<void(int)> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops it where it is; no callback runs.
    void Kill();
    // Jumps to its end (for an endless tween, the end of the current pass) and completes it.
    void Complete();
    // Back to the start values and plays again from the delay.
    void Restart();
    void Pause();
    void Play();

    // Not killed, and not completed and discarded.
    bool IsActive() const;
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds, delay included; infinity for an endless tween with loops included.
    float Duration(bool includeLoops = true) const;
    // Seconds played so far, delay included.
    float Elapsed() const;

    explicit operator bool() const { return IsActive(); }

protected:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(const std::shared_ptr<detail::TweenState>& state) : state_(state) {}
    std::shared_ptr<detail::TweenState> Lock() const { return state_.lock(); }

    std::weak_ptr<detail::TweenState> state_;
};

// Building is refused (logged) once the sequence has started, for a tween already in a sequence,
// killed or started, and for an endless tween. A tween's options (delay, loops) are set before it
// is added: the sequence measures it then.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the time line so far.
    Sequence& Append(Tween tween);
    // At the same time as the tween added last.
    Sequence& Join(Tween tween);
    // At a time of the sequence, in seconds.
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Callbacks run each time a forward pass reaches their time.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(const std::shared_ptr<detail::TweenState>& state) : Tween(state) {}
    Sequence& Place(double at, Tween tween);
    Sequence& PlaceCallback(double at, std::function<void()> callback);
};

class Tweens {
public:
    // Transform tweens of a game object: world position, local position, local scale and local
    // Euler angles (each angle interpolated as a plain number).
    static Tween MoveTo(GameObject& object, Vector3 position, float duration);
    static Tween LocalMoveTo(GameObject& object, Vector3 position, float duration);
    static Tween ScaleTo(GameObject& object, Vector3 scale, float duration);
    static Tween LocalRotateTo(GameObject& object, Vector3 eulerAngles, float duration);
    // Shakes the local scale around its start value by up to `punch` and back to the start:
    // `vibrato` swings, the backward half of each scaled by `elasticity` (0 to 1), fading out
    // linearly over the duration. Its easing is linear.
    static Tween PunchScale(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    // Moves the local position along a Catmull-Rom curve through `points` (local positions, the
    // first one where the path begins), at even speed along the curve, measured with
    // `resolution` steps per segment. Way points are numbered from 0 in the order given.
    static Tween LocalPath(GameObject& object, std::vector<Vector3> points, float duration,
                           int resolution = 10);

    // Widget tweens: alpha, colour and height (rounded to whole units).
    template <AlphaTarget W>
    static Tween AlphaTo(W& widget, float alpha, float duration) {
        W* w = &widget;
        return Start(std::make_unique<detail::ValueTrack<float>>(
                         widget, &widget.gameObject(), [w] { return float(w->alpha()); },
                         [w](float a) { w->SetAlpha(a); }, alpha),
                     duration);
    }
    template <ColorTarget W>
    static Tween ColorTo(W& widget, Color color, float duration) {
        W* w = &widget;
        return Start(std::make_unique<detail::ValueTrack<Color>>(
                         widget, &widget.gameObject(), [w] { return Color(w->color()); },
                         [w](Color c) { w->SetColor(c); }, color),
                     duration);
    }
    template <HeightTarget W>
    static Tween HeightTo(W& widget, int height, float duration) {
        W* w = &widget;
        return Start(std::make_unique<detail::ValueTrack<float>>(
                         widget, &widget.gameObject(), [w] { return float(w->height()); },
                         [w](float h) { w->SetHeight(RoundToInt(h)); }, float(height)),
                     duration);
    }

    // Any property: read and written through `get` and `set` while `owner` lives.
    template <TweenValue V>
    static Tween To(Object& owner, std::function<V()> get, std::function<void(V)> set, V end,
                    float duration) {
        return Start(std::make_unique<detail::ValueTrack<V>>(owner, OwnerObject(owner),
                                                             std::move(get), std::move(set), end),
                     duration);
    }
    // A value from `from` to `to`, handed to `onValue` at every step, while `owner` lives.
    template <TweenValue V>
    static Tween Value(Object& owner, V from, V to, float duration,
                       std::function<void(V)> onValue) {
        return Start(std::make_unique<detail::ValueTrack<V>>(owner, OwnerObject(owner), nullptr,
                                                             std::move(onValue), to, from),
                     duration);
    }

    static Sequence NewSequence();

    // Control of the tweens playing alone or as sequences (tweens inside a sequence go with it).
    // Each returns how many it ended. A target matches a tween that acts on it, on one of its
    // components (when the target is a game object) or, for a sequence, in any of its tweens.
    static int Kill(std::string_view id);
    static int Kill(const Object& target);
    // Every tween but those marked with SetSurviveKillAll.
    static int KillAll();
    static int Complete(std::string_view id);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const Object& target);
    // Tweens and sequences active now.
    static int ActiveCount();

private:
    static Tween Start(std::unique_ptr<detail::Track> track, float duration);
    static const GameObject* OwnerObject(const Object& owner);
    static int RoundToInt(float v);
};

}  // namespace zolt::engine
