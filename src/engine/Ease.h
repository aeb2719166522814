// Easing curves of the tweens: each maps the linear progress t of a tween (0 at its start, 1 at
// its end) to the progress of its value. Every curve gives 0 at t = 0 and 1 at t = 1; `OutBack`
// overshoots 1 on the way. `Default` is the curve a tween gets when none is set: a gentle
// quadratic slow-down (the shape of `OutQuad`). `EaseIn` and `EaseOut` are the toolkit's own
// quarter-sine curves. Pure functions, any thread.
#pragma once

namespace zolt::engine {

enum class Ease {
    Default,
    Linear,
    EaseIn,
    EaseOut,
    InSine,
    OutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutBack,
    InBounce,
};

// t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

}  // namespace zolt::engine
