// `Tweener`: a tween that lives on a scene object as a component, set up once (from, to,
// duration, delay, style, curve) and then played forwards or backwards, reset and switched on or
// off by the windows, as scene tweens are; its kinds are `TweenScale`, `TweenRotation` (local
// scale and Euler angles of its own object), `TweenAlpha` and `TweenColor` (of a widget handed
// to it). It plays while it is enabled and its object active, in its Update, on the scaled frame
// time (or the unscaled one): after `delay` seconds from being switched on or reset, its factor
// runs from 0 to 1 in `duration` seconds (from 1 to 0 when reversed) and sets the value through
// its curve. `Once` stops at the end, switches itself off and runs its finished callbacks;
// `Loop` starts over; `PingPong` turns round at each end. Turning it off holds it where it is.
// The library tweens (Tween.h) are separate: these have no ids and are not killed with them.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

#include <functional>
#include <vector>

namespace zolt::engine {

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenDirection { Forward, Reverse };

class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease method = Ease::Linear;
    TweenTime time = TweenTime::Scaled;

    // 0 at the start value, 1 at the end value.
    float tweenFactor() const { return factor_; }
    TweenDirection direction() const { return direction_; }

    // Sets the direction and switches the tween on (waiting for its delay when it was off).
    void PlayForward() { Play(TweenDirection::Forward); }
    void PlayReverse() { Play(TweenDirection::Reverse); }
    void Play(TweenDirection direction);
    // Back to the start of the current direction (value set now); the delay begins again.
    void ResetToBeginning();
    // Sets the value for a factor now, without playing.
    void Sample(float factor);

    void AddOnFinished(std::function<void()> callback);
    void ClearOnFinished() { onFinished_.clear(); }

protected:
    // The value for an eased factor.
    virtual void OnSample(float eased) = 0;

    void OnEnable() override;
    void Update() override;

private:
    void Finish();

    float factor_ = 0;
    TweenDirection direction_ = TweenDirection::Forward;
    double delayLeft_ = 0;
    std::vector<std::function<void()>> onFinished_;
};

class TweenScale final : public Tweener {
public:
    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();

protected:
    void OnSample(float eased) override;
};

class TweenRotation final : public Tweener {
public:
    Vector3 from{};
    Vector3 to{};

protected:
    void OnSample(float eased) override;
};

class TweenAlpha final : public Tweener {
public:
    template <AlphaTarget W>
    explicit TweenAlpha(W& widget)
        : target_(widget), set_([w = &widget](float a) { w->SetAlpha(a); }) {}

    float from = 1;
    float to = 1;

protected:
    void OnSample(float eased) override;

private:
    Ref<Component> target_;
    std::function<void(float)> set_;
};

class TweenColor final : public Tweener {
public:
    template <ColorTarget W>
    explicit TweenColor(W& widget)
        : target_(widget), set_([w = &widget](Color c) { w->SetColor(c); }) {}

    Color from = Color::White();
    Color to = Color::White();

protected:
    void OnSample(float eased) override;

private:
    Ref<Component> target_;
    std::function<void(Color)> set_;
};

}  // namespace zolt::engine
