// `BoatAnimations`: the boat crossing the city's water (see CityMovingAnimator.h), with its water
// splash (an animator and sprite renderer of its own, drawn at 298, the boat at 299). Each trip
// goes from a random point of `startPoints` to a random point of `endPoints` (drawn
// independently) in 20 s with the tween library's default easing: as it starts both animators
// are enabled, playing "Boat_NE" on the boat and "WaterSplash" on the splash; at its end both are
// disabled and the next trip begins. The boat has no enable or pause hooks: once stopped (by any
// ambient animation's stop) it stays where it was.
#pragma once

#include "city/CityMovingAnimator.h"
#include "engine/Object.h"

#include <vector>

namespace zolt {

class BoatAnimations : public CityMovingAnimator {
public:
    static constexpr int kBoatOrder = 299;
    static constexpr int kSplashOrder = 298;

    engine::Ref<engine::GameObject> boat;
    engine::Ref<engine::GameObject> waterSplash;
    std::vector<engine::Vector3> startPoints;
    std::vector<engine::Vector3> endPoints;

    engine::Animator* waterAnimator() const { return waterAnimator_.get(); }

    // The boat's controller alone, or the boat's and the splash's.
    void SetAnimator(std::shared_ptr<const engine::AnimatorController> controller);
    void SetAnimator(std::shared_ptr<const engine::AnimatorController> boatController,
                     std::shared_ptr<const engine::AnimatorController> waterController);
    void playAnimation() override;
    void StopAnimations() override;

protected:
    engine::GameObject* moved() const override { return boat.get(); }

private:
    void EnableAnimators(bool enabled);

    engine::Ref<engine::Animator> waterAnimator_;
    engine::Ref<engine::SpriteRenderer> waterRenderer_;
};

}  // namespace zolt
