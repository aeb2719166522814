#include "services/CenterOnMonster.h"

#include "core/Game.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"

#include <memory>

namespace zolt {

void CenterOnMonster::OnEnter() {
    Finish();
    Game& game = Game::Instance();
    KingdomGridHandler* map = KingdomGridHandler::Instance();
    WorldTile* tile = map ? map->GetWorldTile(game.ClosestLowLevelMonsterPosition) : nullptr;
    // The model keeps the tile without owning it: the map owns its tiles.
    game.ClosestLowLevelMonster = std::shared_ptr<WorldTile>(std::shared_ptr<WorldTile>(), tile);
    if (tile && tile->IsMonster() && tile->GetLevel() == 1) {
        map->CenterGridPosition(game.ClosestLowLevelMonsterPosition);
        SendEvent(CenterFinished);
    } else {
        SendEvent(GoToStep20);
    }
}

}  // namespace zolt
