// `OnboardingCheckBuildingConstructed`: branches on a farm (`typeBuilding` 6) or barracks (10):
// one standing in the city sends `SkipBuildingSteps`, one being built `GoToBuildStep`, neither
// `GoToNextStep`; any other type sends nothing. Finishes. Main thread only.
#pragma once

#include "services/TutorialAction.h"

#include <cstdint>
#include <string>

namespace zolt {

class OnboardingCheckBuildingConstructed : public TutorialAction {
public:
    std::int32_t typeBuilding = 0;
    std::string GoToNextStep;
    std::string GoToBuildStep;
    std::string SkipBuildingSteps;

protected:
    void OnEnter() override;
};

}  // namespace zolt
