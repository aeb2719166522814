// `PlaneAnimations`: the aeroplane over the city (see CityMovingAnimator.h). Each movement is, with
// one chance in two, a take-off along `startPos`, `takeOffPos`, `airPos1`, `airPos2`, `endPos` in
// 8 s, easing in, playing "Plane_E_Take_Off"; or a landing back along them in 6.5 s, easing out,
// the last two points raised by 75 on the vertical axis, playing "Plane_V_Loop" and, on reaching
// way point 3, the animator restarted on "Plane_V_Landing". Each waits 5 to 10 s first, enables
// the animator when it starts and disables it at its end, when the next movement begins.
#pragma once

#include "city/CityMovingAnimator.h"
#include "engine/Object.h"

namespace zolt {

class PlaneAnimations : public PausingCityAnimator {
public:
    static constexpr float kLandingRaise = 75;

    engine::Ref<engine::GameObject> plane;
    engine::Vector3 startPos{}, takeOffPos{}, airPos1{}, airPos2{}, endPos{};

    void playAnimation() override;

protected:
    engine::GameObject* moved() const override { return plane.get(); }

private:
    void TakeOff();
    void Land();
};

}  // namespace zolt
