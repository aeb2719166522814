// `HowitzerAnimationHelper`: the howitzer's muzzle flash: its clip's animation event "OnFireEvent"
// plays `howitzerParticleSystem`; "OnReset" does nothing. Main thread only.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <string_view>

namespace zolt {

namespace engine {
class ParticleSystem;
}

class HowitzerAnimationHelper : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::ParticleSystem> howitzerParticleSystem;

    void OnFireEvent();
    void OnReset() {}
    void OnAnimationEvent(std::string_view function) override;
};

}  // namespace zolt
