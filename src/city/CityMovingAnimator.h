// `CityMovingAnimator`: what the city's moving animations (the boat, the aeroplane and the
// helicopter) share. Each moves one object along paths of way points (local positions) with the
// tween library, playing its sprite through an animator; both are taken from the object, or added
// to it, when the animation controller is given (`SetAnimator`), which also marks the animator
// `Initialized` and starts the first movement. Without a controller nothing ever moves.
//
// Every tween of the city's ambient animations carries the id `kTweenId`; `StopAnimations` kills
// those (not the interface's tweens) without completing them and disables the animator. So
// stopping one moving animation also stops the others, the trains and the fades of the static
// animations, and only the aeroplane and the helicopter start again (when enabled again or when
// the application resumes, `PausingCityAnimator`). A path starts at its first point, on a
// Catmull-Rom curve in full 3D at 10 steps a segment. Main thread only.
#pragma once

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zolt {

class CityMovingAnimator : public engine::Component {
public:
    static constexpr std::string_view kTweenId = "CityAnimations";
    static constexpr int kSortingOrder = 300;

    bool Initialized() const { return initialized_; }
    engine::Animator* animator() const { return animator_.get(); }
    engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }

    void SetAnimator(std::shared_ptr<const engine::AnimatorController> controller);
    // Starts the next movement when initialised.
    virtual void playAnimation() = 0;
    virtual void StopAnimations();

    // The ambient tweens of the city, killed where they stand; how many there were.
    static int KillAmbientTweens();
    // Takes or adds the animator and the sprite renderer (drawn at `sortingOrder`) of `object`.
    static void Prepare(engine::GameObject& object, int sortingOrder,
                        engine::Ref<engine::Animator>& animator,
                        engine::Ref<engine::SpriteRenderer>& renderer);
    // Places `object` at the first point and moves it along all of them in `seconds`.
    static engine::Tween Path(engine::GameObject& object, std::vector<engine::Vector3> points,
                              float seconds);

protected:
    // The object that moves.
    virtual engine::GameObject* moved() const = 0;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    bool initialized_ = false;
};

// The aeroplane and the helicopter: they stop when disabled or when the application pauses, and
// start a new movement when enabled or resumed.
class PausingCityAnimator : public CityMovingAnimator {
protected:
    void OnEnable() override { playAnimation(); }
    void OnDisable() override { StopAnimations(); }
    void OnApplicationPause(bool paused) override {
        if (paused)
            StopAnimations();
        else
            playAnimation();
    }
};

}  // namespace zolt
