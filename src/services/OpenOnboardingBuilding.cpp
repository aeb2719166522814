/*
 * Picks a building id from the tutorial panel that is active in the hierarchy, the training one
 * first, and opens its window before finishing.
 */
#include "services/OpenOnboardingBuilding.h"

#include "services/UIMoreMenu.h"

namespace zolt {

void OpenOnboardingBuilding::OnEnter() {
    int building = 0;
    if (onboardingTrain && onboardingTrain->activeInHierarchy())
        building = kBarracks;
    else if (onboardingResearch && onboardingResearch->activeInHierarchy())
        building = kUniversity;
    if (building == 0) return;
    UIMoreMenu::OpenBuildingView(building, true);
    Finish();
}

}  // namespace zolt
