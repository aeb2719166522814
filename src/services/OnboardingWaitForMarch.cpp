/*
 * Entry centres the map and starts one routine, which first polls the march list and then steers
 * the scroll object until the march has no time left. Both phases work on `march`, and after each
 * wait the routine checks that its machine still exists before it touches the action again.
 */
#include "services/OnboardingWaitForMarch.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/Animator.h"
#include "map/KingdomGridHandler.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchManager.h"

namespace zolt {

namespace {

// With several marches of the player the first in list order is taken. No user or no manager reads
// as no march yet, so the caller just looks again.
March* PlayersMarch() {
    const User* player = Game::Instance().User.get();
    MarchManager* marches = MarchManager::Instance();
    if (!player || !marches) return nullptr;
    for (const engine::Ref<March>& march : marches->Marches())
        if (march && march->cacheResource && march->cacheResource->UserId() == player->Id())
            return march.get();
    return nullptr;
}

}  // namespace

void OnboardingWaitForMarch::OnEnter() {
    KingdomGridHandler* map = KingdomGridHandler::Instance();
    if (const User* player = Game::Instance().User.get(); map && player)
        map->CenterGridPosition(player->GridPosition());
    StartWaiting(Follow(Machine()));
}

engine::Routine OnboardingWaitForMarch::Follow(engine::Ref<engine::Fsm> machine) {
    timeout = 0;
    march = nullptr;
    // Whole steps, so that 2 s are 20 looks whatever the rounding of 0.1.
    for (int steps = 0; !march && steps < kSteps;) {
        co_await engine::Seconds(kStep);
        if (!machine) co_return;
        ++steps;
        timeout = steps * kStep;
        march = PlayersMarch();
    }
    // Twenty empty looks leave `march` null, which skips this loop and goes straight to `Finish`.
    while (march && march->TimeLeft() > 0) {
        KingdomGridHandler* map = KingdomGridHandler::Instance();
        if (map && map->scrollView && march->animator) {
            // The map moves opposite to the figure: one at (300, -120, 0) puts the scroll object
            // at (-300, 120, 0), which cancels its offset.
            const engine::Vector3 figure =
                march->animator->gameObject().transform().localPosition();
            map->scrollView->transform().SetLocalPosition({-figure.x, -figure.y, -figure.z});
        }
        co_await engine::NextFrame();
        if (!machine) co_return;
    }
    Finish();
}

}  // namespace zolt
