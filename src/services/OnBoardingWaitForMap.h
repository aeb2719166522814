// `OnBoardingWaitForMap`: waits until the map cells are loaded: after 1 s it looks every 0.1 s
// whether the "onMap" pushes counted since the view switch (`GameManager::
// onboardingCellsSubscriptionNr`) have reached the number of subscribed cells, for at most one
// hundred such steps; then it finishes. Main thread only.
#pragma once

#include "services/TutorialAction.h"

namespace zolt {

class OnBoardingWaitForMap : public TutorialAction {
public:
    static constexpr double kFirstWait = 1;
    static constexpr double kStep = 0.1;
    static constexpr int kSteps = 100;

protected:
    void OnEnter() override { StartWaiting(Wait(Machine())); }

private:
    engine::Routine Wait(engine::Ref<engine::Fsm> machine);
};

}  // namespace zolt
