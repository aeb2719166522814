/*
 * Looks for a completed quest in the hub and, finding none, steers the tutorial past the
 * collecting steps.
 */
#include "services/SkipIfNoQuests.h"

#include "core/GameManager.h"
#include "quests/CityQuest.h"
#include "services/GA_Onboarding.h"
#include "ui/UIWindow.h"

#include <algorithm>

namespace zolt {

void SkipIfNoQuests::OnEnter() {
    Finish();
    GameManager* hub = GameManager::Instance();
    // Without a hub this is false, so the steps are skipped; null entries in the list are passed
    // over.
    const bool completed =
        hub && std::any_of(hub->cityQuests.begin(), hub->cityQuests.end(), [](const auto& quest) {
            return quest && quest->GetQuestCategory() == CityQuest::Category::Completed;
        });
    if (completed) return;
    SendEvent(skipToNextStep);
    if (showCleanNextStepIfNoQuests) UIWindow::ShowClean(nullptr, false);
    GA_Onboarding::LogOnboardingEvent(stepNumber, GA_OnboardingLog);
}

}  // namespace zolt
