/*
 * Dispatches animation events by exact name; other names are ignored, and without a particle
 * system the fire event does nothing.
 */
#include "city/HowitzerAnimationHelper.h"

#include "engine/ParticleSystem.h"

namespace zolt {

void HowitzerAnimationHelper::OnFireEvent() {
    if (engine::ParticleSystem* fx = howitzerParticleSystem.get()) fx->Play();
}

void HowitzerAnimationHelper::OnAnimationEvent(std::string_view function) {
    if (function == "OnFireEvent")
        OnFireEvent();
    else if (function == "OnReset")
        OnReset();
}

}  // namespace zolt
