/*
 * Hooks the press of the named button and finishes; without a button it reports that instead.
 */
#include "services/GetEmptyTile.h"

namespace zolt {

void GetEmptyTile::OnEnter() {
    if (!tileButton) return Missing("tile button");
    HookPress(*tileButton);
    Finish();
}

}  // namespace zolt
