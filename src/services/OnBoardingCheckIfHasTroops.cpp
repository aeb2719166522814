/*
 * Chooses the tutorial's next branch once, on entry, from the stored troop data and a saved flag.
 */
#include "services/OnBoardingCheckIfHasTroops.h"

#include "city/TrainTroopsTimer.h"
#include "city/UITroopStatsModal.h"
#include "core/Game.h"
#include "engine/Preferences.h"

namespace zolt {

void OnBoardingCheckIfHasTroops::OnEnter() {
    const Game& game = Game::Instance();
    const std::int32_t owned = UITroopStatsModal::GetTroopsFromJson(
        game.UserTroops.get(), static_cast<std::uint32_t>(troopTier),
        static_cast<std::uint32_t>(troopType));
    // The comparison is strict: without the saved key and with `troopsNeeded` 10, owning 10 still
    // leads to training and 11 skips it.
    if (owned > troopsNeeded || engine::Preferences::HasKey(kMonsterAttackedKey))
        SendEvent(SkipTrainingSteps);
    else
        SendEvent(game.TrainTimer ? GoToFreeStep : GoToNextStep);
}

}  // namespace zolt
