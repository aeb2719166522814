/*
 * Eases an object's local position to a target, then switches itself off until `Begin` enables it
 * again.
 */
#include "engine/widgets/SpringPosition.h"

#include "engine/App.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::widgets {

SpringPosition& SpringPosition::Begin(GameObject& object, Vector3 target, float strength) {
    SpringPosition* spring = object.GetComponent<SpringPosition>();
    if (!spring) spring = object.AddComponent<SpringPosition>();
    spring->target_ = target;
    spring->strength_ = strength;
    spring->SetEnabled(true);
    return *spring;
}

void SpringPosition::Update() {
    const double dt = std::clamp(App::Current().clock().unscaledDeltaTime(), 0.0, 1.0);
    Transform& t = gameObject().transform();
    // With strength 10 and dt 0.1 this is exp(-1), about 0.37: of 100 units left, 37 remain.
    const float keep = static_cast<float>(std::exp(-static_cast<double>(strength_) * dt));
    const Vector3 next = target_ + (t.localPosition() - target_) * keep;
    if ((next - target_).Magnitude() >= kLandingDistance) {
        t.SetLocalPosition(next);
        return;
    }
    t.SetLocalPosition(target_);
    // Off before the callback, so a `Begin` made inside `onFinished` stays enabled.
    SetEnabled(false);
    onFinished.Invoke();
}

}  // namespace zolt::engine::widgets
