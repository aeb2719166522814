// `GA_Onboarding`: the step log of the main tutorial, an action of its graph. A step numbered
// above the stored step counter ("OnBoardingStep"), or numbered 0, moves the counter there and is
// reported (to the analytics' city-view hook and to the server); a step reached before is not
// reported again. Either way the skip report's step number becomes this one. Finishes at once.
// `LogOnboardingEvent` reports without the comparison. Main thread only.
#pragma once

#include "engine/Fsm.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class GA_Onboarding : public engine::FsmAction {
public:
    GA_Onboarding() = default;
    GA_Onboarding(std::string name, std::int32_t number)
        : stepName(std::move(name)), stepNumber(number) {}

    std::string stepName;
    std::int32_t stepNumber = 0;

    static void LogOnboardingEvent(std::int32_t stepNumber, std::string_view stepName);
    // Whole seconds since the game scene loaded, as text.
    static std::string SecondsSinceSceneLoad();

protected:
    void OnEnter() override;
};

}  // namespace zolt
