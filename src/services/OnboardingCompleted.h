// `OnboardingCompleted`: the last action of every tutorial graph: unless the application is
// quitting, completes the running tutorial (`UIOnboarding::OnboardingCompleted`); finishes.
// Main thread only.
#pragma once

#include "engine/Fsm.h"

namespace zolt {

class OnboardingCompleted : public engine::FsmAction {
protected:
    void OnEnter() override;
};

}  // namespace zolt
