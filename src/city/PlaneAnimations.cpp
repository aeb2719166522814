/*
 * Flies the plane in an endless chain: playAnimation draws a take-off or a landing with equal
 * chance, and the completion of each flight calls it again. Both use the same five points, in
 * opposite order. The chain stops if the plane or this component is gone.
 */
#include "city/PlaneAnimations.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace zolt {

void PlaneAnimations::playAnimation() {
    if (!Initialized() || !plane) return;
    if (engine::Random::Range(0, 2) == 1)
        Land();
    else
        TakeOff();
}

void PlaneAnimations::TakeOff() {
    const engine::Ref<PlaneAnimations> self(this);
    Path(*plane, {startPos, takeOffPos, airPos1, airPos2, endPos}, 8)
        .SetDelay(engine::Random::Range(5.0f, 10.0f))
        .SetEase(engine::Ease::InSine)
        .OnStart([self] {
            // The animator is enabled here because the previous flight disabled it on completion.
            if (!self || !self->animator_) return;
            self->animator_->SetEnabled(true);
            self->animator_->Play("Plane_E_Take_Off");
        })
        .OnComplete([self] {
            if (!self) return;
            if (self->animator_) self->animator_->SetEnabled(false);
            self->playAnimation();
        });
}

void PlaneAnimations::Land() {
    // Raises just the last two points of the landing, so the approach through the air points
    // matches the take-off route.
    const engine::Vector3 up{0, kLandingRaise, 0};
    const engine::Ref<PlaneAnimations> self(this);
    Path(*plane, {endPos, airPos2, airPos1, takeOffPos + up, startPos + up}, 6.5f)
        .SetDelay(engine::Random::Range(5.0f, 10.0f))
        .SetEase(engine::Ease::OutSine)
        .OnStart([self] {
            if (!self || !self->animator_) return;
            self->animator_->SetEnabled(true);
            self->animator_->Play("Plane_V_Loop");
        })
        .OnWaypoint([self](int index) {
            // Counting endPos as 0, index 3 is the raised takeOffPos, where the looping clip gives
            // way to the landing clip.
            if (index != 3 || !self || !self->animator_) return;
            self->animator_->Rebind();
            self->animator_->Play("Plane_V_Landing");
        })
        .OnComplete([self] {
            if (!self) return;
            if (self->animator_) self->animator_->SetEnabled(false);
            self->playAnimation();
        });
}

}  // namespace zolt
