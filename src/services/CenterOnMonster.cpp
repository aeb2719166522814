/*
 * Looks up the stored monster position and sends one of two events depending on what stands there.
 */
#include "services/CenterOnMonster.h"

#include "core/Game.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"

namespace zolt {

void CenterOnMonster::OnEnter() {
    Finish();
    Game& game = Game::Instance();
    KingdomGridHandler* map = KingdomGridHandler::Instance();
    WorldTile* tile = map ? map->GetWorldTile(game.ClosestLowLevelMonsterPosition) : nullptr;
    // Stored even when null or not a monster, replacing any earlier tile.
    game.ClosestLowLevelMonster = tile;
    if (tile && tile->IsMonster() && tile->GetLevel() == 1) {
        map->CenterGridPosition(game.ClosestLowLevelMonsterPosition);
        SendEvent(CenterFinished);
    } else {
        // Also taken when there is no map.
        SendEvent(GoToStep20);
    }
}

}  // namespace zolt
