// `OnboardingWaitForMarch`: follows the player's first march on the world map. On entry the map
// centres on the player's castle; a routine then looks every 0.1 s for a march of the player
// (`march`, kept), for at most 2 s (`timeout`, the seconds waited, in whole 0.1 s steps). With
// none the step finishes; with one, each frame while it has time left the map's scroll object
// moves so that the march's figure stays in the middle, and the step finishes when it arrives.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "marches/March.h"
#include "services/TutorialAction.h"

namespace zolt {

class OnboardingWaitForMarch : public TutorialAction {
public:
    static constexpr double kStep = 0.1;
    static constexpr int kSteps = 20;  // 2 s

    engine::Ref<March> march;
    double timeout = 0;

protected:
    void OnEnter() override;

private:
    engine::Routine Follow(engine::Ref<engine::Fsm> machine);
};

}  // namespace zolt
