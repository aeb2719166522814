/*
 * Keeps a fixed city object playing random clips from its list. `Set` supplies the controller and
 * clips and starts the first one; each play then starts a routine that waits out the clip and
 * calls `playRandomAnimation` again. `waiting_` holds that single pending wait, so a new play or a
 * disable can cancel it.
 */
#include "city/StaticAnimationController.h"

#include "city/CityMovingAnimator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tween.h"

namespace zolt {

void StaticAnimationController::Set(const std::string&,
                                    std::shared_ptr<const engine::AnimatorController> controller,
                                    std::vector<AnimationClipDetails> clips) {
    CityMovingAnimator::Prepare(gameObject(), kSortingOrder, animator, spriteRenderer);
    // Alpha 0 hides the sprite until the fade at the end of this method brings it in.
    if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, 0});
    if (animator) animator->SetController(std::move(controller));
    animClips = std::move(clips);
    playRandomAnimation();
    if (spriteRenderer)
        engine::Tweens::ColorTo(*spriteRenderer, engine::Color::White(), kFadeSeconds)
            .SetId(std::string(CityMovingAnimator::kTweenId));
}

void StaticAnimationController::playRandomAnimation() {
    if (animClips.empty()) return;
    // Cancels the wait of the previous clip; otherwise two chains of plays would run side by side.
    StopRoutine(waiting_);
    waiting_ = {};
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(animClips.size())));
    currentClip = animClips[index];
    if (animator) animator->Play(currentClip.name);
    // An inactive object gets its clip but no wait; `OnEnable` restarts the chain later.
    if (gameObject().activeInHierarchy()) waiting_ = StartRoutine(WaitForNext(currentClip.length));
}

engine::Routine StaticAnimationController::WaitForNext(float seconds) {
    co_await engine::Seconds(seconds);
    if (engine::Random::Range(0, 2) == 0) co_await engine::Seconds(1);
    // Cleared before the call because `playRandomAnimation` stops whatever `waiting_` holds, which
    // here would be this very routine.
    waiting_ = {};
    playRandomAnimation();
}

void StaticAnimationController::OnEnable() {
    // Before `Set` has run there is no controller to play, so enabling does nothing.
    if (!animator || !animator->runtimeAnimatorController()) return;
    if (spriteRenderer) spriteRenderer->SetColor(engine::Color::White());
    playRandomAnimation();
}

void StaticAnimationController::OnDisable() {
    StopRoutine(waiting_);
    waiting_ = {};
}

}  // namespace zolt
