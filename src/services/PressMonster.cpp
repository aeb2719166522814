/*
 * Reads the monster's tile from the game state on entry, so the step that finds the monster has to
 * run before this one.
 */
#include "services/PressMonster.h"

#include "core/Game.h"
#include "map/WorldTile.h"

namespace zolt {

void PressMonster::OnEnter() {
    WorldTile* tile = Game::Instance().ClosestLowLevelMonster.get();
    but = tile ? tile->gameObject().GetComponent<UIModalButton>() : nullptr;
    if (!but) return Missing("monster tile");
    HookPress(*but, but->onClick);
    Finish();
}

}  // namespace zolt
