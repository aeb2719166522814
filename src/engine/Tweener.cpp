/*
 * Plays component tweens by moving `factor_` between 0 and 1 in Update; Sample passes it through
 * the curve to OnSample, where each kind writes its value.
 */
#include "engine/Tweener.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/SafeCall.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine {

// `factor_` is kept: reversing at 0.3 runs back from 0.3, not from 1. After a finished forward
// run, playing forward again ends on its first step unless ResetToBeginning comes first.
void Tweener::Play(TweenDirection direction) {
    direction_ = direction;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    factor_ = direction_ == TweenDirection::Forward ? 0.0f : 1.0f;
    delayLeft_ = delay;
    Sample(factor_);
}

// Leaves `factor_` alone, so the next Update goes on from where playing stood.
void Tweener::Sample(float factor) {
    OnSample(Evaluate(method, std::clamp(factor, 0.0f, 1.0f)));
}

void Tweener::AddOnFinished(std::function<void()> callback) {
    if (callback) onFinished_.push_back(std::move(callback));
}

void Tweener::OnEnable() {
    delayLeft_ = delay;
}

void Tweener::Update() {
    const Clock& clock = App::Current().clock();
    double dt = time == TweenTime::Unscaled ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // With 0.1 s of delay left and a frame of 0.15 s, 0.05 s goes into the tween.
        dt = -delayLeft_;  // what is left of this frame after the delay
        delayLeft_ = 0;
    }
    const double step = duration > 0 ? dt / duration : 1.0;
    double f = factor_ + (direction_ == TweenDirection::Forward ? step : -step);
    switch (style) {
        case TweenStyle::Once:
            if (f >= 1 || f <= 0) {
                factor_ = static_cast<float>(std::clamp(f, 0.0, 1.0));
                Sample(factor_);
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            // Forwards 1.2 becomes 0.2; reversed, -0.3 becomes 0.7.
            f -= std::floor(f);
            break;
        case TweenStyle::PingPong:
            // A turn at each end; a step longer than a whole swing (a tiny duration) stops at
            // the end it reached.
            for (int turns = 0; turns < 4 && (f > 1 || f < 0); ++turns) {
                // 1.3 turns into 0.7 going in reverse, and -0.2 into 0.2 going forward.
                f = f > 1 ? 2 - f : -f;
                direction_ = direction_ == TweenDirection::Forward ? TweenDirection::Reverse
                                                                   : TweenDirection::Forward;
            }
            f = std::clamp(f, 0.0, 1.0);
            break;
    }
    factor_ = static_cast<float>(f);
    Sample(factor_);
}

void Tweener::Finish() {
    Ref<Component> self(this);
    // Switched off first, so a callback that plays the tween again is not undone.
    SetEnabled(false);
    auto callbacks = onFinished_;
    for (auto& callback : callbacks) {
        // A callback may destroy this component; the rest are then dropped.
        if (!self) return;
        SafeCall("a tween's finished callback", callback);
    }
}

void TweenScale::OnSample(float eased) {
    gameObject().transform().SetLocalScale(Vector3::Lerp(from, to, eased));
}

// Each angle is interpolated as a number: 350 to 10 passes through 180, not through 0.
void TweenRotation::OnSample(float eased) {
    gameObject().transform().SetLocalEulerAngles(Vector3::Lerp(from, to, eased));
}

void TweenAlpha::OnSample(float eased) {
    // `set_` holds a plain pointer to the widget, so `target_` must be tested first.
    if (target_) set_(from + (to - from) * eased);
}

void TweenColor::OnSample(float eased) {
    if (target_) set_(Color::Lerp(from, to, eased));
}

}  // namespace zolt::engine
