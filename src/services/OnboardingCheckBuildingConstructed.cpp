/*
 * Turns the city's building state into one of three branch events, once, on entry.
 */
#include "services/OnboardingCheckBuildingConstructed.h"

#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"

namespace zolt {

void OnboardingCheckBuildingConstructed::OnEnter() {
    // Comes before the type test, so that an unsupported type still finishes the step.
    Finish();
    if (typeBuilding != 6 && typeBuilding != 10) return;
    const Game& game = Game::Instance();
    const bool stands =
        typeBuilding == 6 ? game.HasFarmBuildingBuilt() : game.HasBarrackBuildingBuilt();
    // Tested first, so a standing farm wins even while another is being built.
    if (stands)
        SendEvent(SkipBuildingSteps);
    else if (game.IsBuildingType(typeBuilding))
        SendEvent(GoToBuildStep);
    else
        SendEvent(GoToNextStep);
}

}  // namespace zolt
