// `OnBoardingCheckIfHasTroops`: branches on the player's troops of `troopTier` and `troopType`:
// more than `troopsNeeded` (or the monster attacked already, the preference
// "OnboardingMonsterAttacked") sends `SkipTrainingSteps`; otherwise `GoToNextStep` while no
// training runs and `GoToFreeStep` while one does. The event moves the state on; the step does
// not finish by itself. Main thread only.
#pragma once

#include "services/TutorialAction.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class OnBoardingCheckIfHasTroops : public TutorialAction {
public:
    static constexpr std::string_view kMonsterAttackedKey = "OnboardingMonsterAttacked";

    std::string GoToNextStep;
    std::string GoToFreeStep;
    std::string SkipTrainingSteps;
    std::int32_t troopTier = 1;
    std::int32_t troopType = 1;
    std::int32_t troopsNeeded = 0;

protected:
    void OnEnter() override;
};

}  // namespace zolt
