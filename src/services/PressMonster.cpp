#include "services/PressMonster.h"

#include "core/Game.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"

namespace zolt {

void PressMonster::OnEnter() {
    // Only the tile the map still holds at the monster's place: the stored one may be gone.
    const Game& game = Game::Instance();
    KingdomGridHandler* map = KingdomGridHandler::Instance();
    WorldTile* tile = map ? map->GetWorldTile(game.ClosestLowLevelMonsterPosition) : nullptr;
    if (tile != game.ClosestLowLevelMonster.get()) tile = nullptr;
    but = tile ? tile->gameObject().GetComponent<UIModalButton>() : nullptr;
    if (!but) return Missing("monster tile");
    HookPress(*but, but->onClick);
    Finish();
}

}  // namespace zolt
