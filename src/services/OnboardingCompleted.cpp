/*
 * Ends a tutorial graph, leaving out the completion call during shutdown but finishing either way.
 */
#include "services/OnboardingCompleted.h"

#include "core/GameManager.h"
#include "services/UIOnboarding.h"

namespace zolt {

void OnboardingCompleted::OnEnter() {
    if (!GameManager::isShuttingDown) UIOnboarding::OnboardingCompleted();
    Finish();
}

}  // namespace zolt
