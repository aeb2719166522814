/*
 * Logs main tutorial steps, using a stored counter to avoid reporting a step again, and measures
 * time from the scene load.
 */
#include "services/GA_Onboarding.h"

#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Preferences.h"
#include "services/MetricsManagerHandler.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"

#include <cmath>

namespace zolt {

std::string GA_Onboarding::SecondsSinceSceneLoad() {
    // A clock at 12.9 with a load time of 10.2 gives "2"; a negative difference gives "0".
    const double seconds =
        engine::App::Current().clock().time() - UIOnboardingHolder::sceneLoadedTime;
    return std::to_string(static_cast<std::int64_t>(std::floor(seconds > 0 ? seconds : 0)));
}

void GA_Onboarding::LogOnboardingEvent(std::int32_t stepNumber, std::string_view stepName) {
    MetricsManagerHandler::Log_ActionCityView(
        {"Onboarding", std::string(stepName), SecondsSinceSceneLoad()});
    if (GameManager* hub = GameManager::Instance())
        hub->LogOnboardingStep(stepNumber, UIOnboarding::OnboardingType, false);
}

void GA_Onboarding::OnEnter() {
    // With 5 stored, steps 3 and 5 are silent while 6 is stored and reported. Step 0 resets the
    // counter, so later steps report again.
    if (stepNumber > engine::Preferences::GetInt(UIOnboarding::kStepKey) || stepNumber == 0) {
        engine::Preferences::SetInt(UIOnboarding::kStepKey, stepNumber);
        LogOnboardingEvent(stepNumber, stepName);
    }
    // Set outside the comparison, so a repeated step updates it too.
    SkipOnboarding::stepNumber = stepNumber;
    Finish();
}

}  // namespace zolt
