/*
 * Keeps the helicopter moving through a chain of tweens in which the last callback of each
 * movement calls playAnimation to draw the next. Take-off and landing share the sprite's colour
 * and the animator, so each sets the colour it needs before its tween starts. The chain ends when
 * a movement finds no points or no sprite, or when a callback finds an object it needs gone.
 */
#include "city/HeliAnimations.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <string>

namespace zolt {

namespace {
constexpr engine::Color kOpaque = engine::Color::White();
constexpr engine::Color kTransparent{1, 1, 1, 0};
}  // namespace

void HeliAnimations::SetAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    if (heli) heli->transform().SetLocalScale({kScale, kScale, kScale});
    CityMovingAnimator::SetAnimator(std::move(controller));
}

void HeliAnimations::playAnimation() {
    if (!Initialized() || !heli) return;
    // The draws 0 to 2 have their own cases and 3 falls to the default, which gives each movement
    // the same chance.
    switch (engine::Random::Range(0, 4)) {
        case 0:
            TakeOff(true);
            break;
        case 1:
            Land(true);
            break;
        case 2:
            TakeOff(false);
            break;
        default:
            Land(false);
            break;
    }
}

void HeliAnimations::TakeOff(bool right) {
    const std::vector<engine::Vector3>& points = right ? rightTakeOffPoints : leftTakeOffPoints;
    if (points.empty() || !spriteRenderer_) {
        engine::Log::Warning("HeliAnimations: no take-off points or sprite; the helicopter rests");
        return;
    }
    // Set at once, not in the tween, so the helicopter stays invisible through the random delay.
    spriteRenderer_->SetColor(kTransparent);
    // The callbacks run seconds later, when this component may be gone, so each tests the
    // reference before using it.
    const engine::Ref<HeliAnimations> self(this);
    engine::Tweens::ColorTo(*spriteRenderer_, kOpaque, 1)
        .SetId(std::string(kTweenId))
        .SetDelay(engine::Random::Range(3.0f, 6.0f))
        .OnStart([self, right, points] {
            if (!self || !self->heli) return;
            if (self->animator_) {
                self->animator_->SetEnabled(true);
                self->animator_->Rebind();
                self->animator_->Play(right ? "Heli_E_Take_Off" : "Heli_V_Take_Off");
            }
            // Started inside the fade's start, so both delays count from there: with a draw of 4 s
            // the sprite is opaque at 5 s, the flight begins at 6 s and ends at 14 s.
            Path(*self->heli, points, 8)
                .SetDelay(2)
                .SetEase(engine::Ease::InSine)
                .OnComplete([self] {
                    if (!self) return;
                    if (self->animator_) self->animator_->SetEnabled(false);
                    self->playAnimation();
                });
        });
}

// Relies on playAnimation having checked heli, which is dereferenced below without a test.
void HeliAnimations::Land(bool right) {
    // A copy, unlike in TakeOff, because the reversal must not alter the member: points A, B, C
    // are flown C, B, A on every landing.
    std::vector<engine::Vector3> points = right ? rightLandingPoints : leftLandingPoints;
    if (points.empty() || !spriteRenderer_) {
        engine::Log::Warning("HeliAnimations: no landing points or sprite; the helicopter rests");
        return;
    }
    std::reverse(points.begin(), points.end());
    spriteRenderer_->SetColor(kOpaque);
    const engine::Ref<HeliAnimations> self(this);
    Path(*heli, std::move(points), 8)
        .SetDelay(engine::Random::Range(3.0f, 6.0f))
        .SetEase(engine::Ease::OutSine)
        .OnStart([self, right] {
            if (!self || !self->animator_) return;
            self->animator_->SetEnabled(true);
            self->animator_->Play(right ? "Heli_V_Loop" : "Heli_E_Loop");
        })
        .OnComplete([self, right] {
            if (!self || !self->spriteRenderer_) return;
            if (self->animator_) {
                self->animator_->Rebind();
                self->animator_->Play(right ? "Heli_V_Landing" : "Heli_E_Landing");
            }
            // With a draw of 4 s the flight ends at 12 s, the fade runs from 14 to 15 s, and then
            // the next movement is drawn.
            engine::Tweens::ColorTo(*self->spriteRenderer_, kTransparent, 1)
                .SetId(std::string(kTweenId))
                .SetDelay(2)
                .OnComplete([self] {
                    if (self) self->playAnimation();
                });
        });
}

}  // namespace zolt
