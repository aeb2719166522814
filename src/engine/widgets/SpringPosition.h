// `SpringPosition`: moves its object's local position towards a target, fast at first and slower
// as it nears, as layouts do when they animate rows into their new places. Main thread only.
//
// Each frame step the distance left shrinks by the factor exp(-strength x dt) (dt the unscaled
// frame time, at most 1 s), so a strength of 15 covers about 95 % of the way in a fifth of a
// second whatever the frame rate. Within 0.01 units of the target the object lands on it, the
// component switches itself off and `onFinished` runs. `Begin` reuses the object's spring (a
// move started while another runs takes over from where the object is) or adds one.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/widgets/Callbacks.h"

namespace zolt::engine::widgets {

class SpringPosition : public Component {
public:
    static constexpr float kLandingDistance = 0.01f;

    Callbacks<> onFinished;

    // Starts (or retargets) the move of `object` to the local position `target`.
    static SpringPosition& Begin(GameObject& object, Vector3 target, float strength);

    Vector3 target() const { return target_; }
    float strength() const { return strength_; }

protected:
    void Update() override;

private:
    Vector3 target_{};
    float strength_ = 10;
};

}  // namespace zolt::engine::widgets
