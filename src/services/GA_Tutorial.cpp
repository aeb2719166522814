/*
 * Reports a tutorial step on each entry, with no stored counter to suppress repeats; without a hub
 * only the metrics call is made.
 */
#include "services/GA_Tutorial.h"

#include "core/GameManager.h"
#include "services/GA_Onboarding.h"
#include "services/MetricsManagerHandler.h"
#include "services/UIOnboarding.h"

namespace zolt {

void GA_Tutorial::OnEnter() {
    MetricsManagerHandler::Log_ActionCityView(
        {"Tutorial", stepName, GA_Onboarding::SecondsSinceSceneLoad()});
    if (GameManager* hub = GameManager::Instance())
        hub->LogTutorialStep(stepNumber, UIOnboarding::TutorialType);
    Finish();
}

}  // namespace zolt
