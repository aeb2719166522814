// `HeliAnimations`: the helicopter over the city (see CityMovingAnimator.h), at 1.5 times its size.
// Each movement is one of four, equally likely: a take-off to the right or the left along its
// take-off points in order (8 s after 2 s, easing in), which first fades the sprite in from
// transparent over 1 s after 3 to 6 s and, as that fade starts, places the helicopter at the first
// point and restarts its animator on "Heli_E_Take_Off" (right) or "Heli_V_Take_Off" (left); or a
// landing from the right or the left along its landing points from last to first (8 s after 3 to
// 6 s, easing out), opaque, playing "Heli_V_Loop" or "Heli_E_Loop", ending with the animator
// restarted on "Heli_V_Landing" or "Heli_E_Landing" and, 2 s later, a fade out over 1 s. A
// take-off's end disables the animator; the next movement follows the take-off or the fade-out.
#pragma once

#include "city/CityMovingAnimator.h"
#include "engine/Object.h"

#include <vector>

namespace zolt {

class HeliAnimations : public PausingCityAnimator {
public:
    static constexpr float kScale = 1.5f;

    engine::Ref<engine::GameObject> heli;
    std::vector<engine::Vector3> leftTakeOffPoints, leftLandingPoints;
    std::vector<engine::Vector3> rightTakeOffPoints, rightLandingPoints;

    void SetAnimator(std::shared_ptr<const engine::AnimatorController> controller);
    void playAnimation() override;

protected:
    engine::GameObject* moved() const override { return heli.get(); }

private:
    void TakeOff(bool right);
    void Land(bool right);
};

}  // namespace zolt
