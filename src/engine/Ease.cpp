#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zolt::engine {

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

float OutBounce(float t) {
    // Four arcs of falling height; the ball lands at t = 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::EaseOut:
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
    }
    return t;
}

}  // namespace zolt::engine
