/*
 * Polls a push counter from a coroutine, bounded so that missing pushes do not stall the tutorial.
 */
#include "services/OnBoardingWaitForMap.h"

#include "core/GameManager.h"
#include "map/CellSubscriptionManager.h"

namespace zolt {

engine::Routine OnBoardingWaitForMap::Wait(engine::Ref<engine::Fsm> machine) {
    co_await engine::Seconds(kFirstWait);
    for (int steps = 0; steps < kSteps; ++steps) {
        if (!machine) co_return;
        if (GameManager::onboardingCellsSubscriptionNr >=
            CellSubscriptionManager::GetSubscribedCellsCount())
            break;
        co_await engine::Seconds(kStep);
    }
    // Also reached when the steps run out, after about 1 + 100 * 0.1 = 11 s.
    if (machine) Finish();
}

}  // namespace zolt
