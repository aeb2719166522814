// `SkipIfNoQuests`: skips the quest-collect steps when there is nothing to collect. With a
// completed quest among the hub's city quests it only finishes; otherwise it sends
// `skipToNextStep`, clears the window stack when `showCleanNextStepIfNoQuests` is set, reports
// the step (`GA_Onboarding::LogOnboardingEvent` with `stepNumber` and `GA_OnboardingLog`) and
// finishes. Main thread only.
#pragma once

#include "services/TutorialAction.h"

#include <cstdint>
#include <string>

namespace zolt {

class SkipIfNoQuests : public TutorialAction {
public:
    std::string GA_OnboardingLog;
    std::int32_t stepNumber = 0;
    std::string skipToNextStep;
    bool showCleanNextStepIfNoQuests = false;

protected:
    void OnEnter() override;
};

}  // namespace zolt
