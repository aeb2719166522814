/*
 * Keeps the boat travelling by chaining trips: the two-controller SetAnimator sets up the objects
 * and starts the first trip, and each trip's completion callback starts the next. The
 * one-controller overload only forwards to it. StopAnimations ends the tweens as well as the
 * animators, so no completion is left to start another trip.
 */
#include "city/BoatAnimations.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace zolt {

void BoatAnimations::SetAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    SetAnimator(std::move(controller), nullptr);
}

void BoatAnimations::SetAnimator(
    std::shared_ptr<const engine::AnimatorController> boatController,
    std::shared_ptr<const engine::AnimatorController> waterController) {
    if (!boat) return;
    Prepare(*boat, kBoatOrder, animator_, spriteRenderer_);
    if (animator_) animator_->SetController(std::move(boatController));
    if (waterSplash) {
        Prepare(*waterSplash, kSplashOrder, waterAnimator_, waterRenderer_);
        // Without a water controller, as from the one-argument overload, the splash keeps the
        // controller it already has.
        if (waterAnimator_ && waterController)
            waterAnimator_->SetController(std::move(waterController));
    }
    // Must come before playAnimation, which returns at once while the boat is not initialized.
    initialized_ = true;
    playAnimation();
}

void BoatAnimations::EnableAnimators(bool enabled) {
    if (animator_) animator_->SetEnabled(enabled);
    if (waterAnimator_) waterAnimator_->SetEnabled(enabled);
}

void BoatAnimations::StopAnimations() {
    KillAmbientTweens();
    EnableAnimators(false);
}

void BoatAnimations::playAnimation() {
    if (!Initialized() || !boat) return;
    if (startPoints.empty() || endPoints.empty()) {
        engine::Log::Warning("BoatAnimations: no start or end points; the boat stays moored");
        return;
    }
    const auto pick = [](const std::vector<engine::Vector3>& points) {
        // Relies on the integer Range leaving out its upper bound: three points give indexes 0 to
        // 2.
        return points[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(points.size())))];
    };
    const engine::Vector3 from = pick(startPoints);
    const engine::Vector3 to = pick(endPoints);
    // The callbacks run after this call has returned, so they test a Ref rather than trust a raw
    // this.
    const engine::Ref<BoatAnimations> self(this);
    Path(*boat, {from, to}, 20)
        .OnStart([self] {
            if (!self) return;
            self->EnableAnimators(true);
            if (self->animator_) self->animator_->Play("Boat_NE");
            if (self->waterAnimator_) self->waterAnimator_->Play("WaterSplash");
        })
        .OnComplete([self] {
            if (!self) return;
            self->EnableAnimators(false);
            self->playAnimation();
        });
}

}  // namespace zolt
