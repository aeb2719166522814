/*
 * Swaps two panels on enabling; with no user loaded, the player counts as being outside an
 * alliance.
 */
#include "city/UIMarketplaceWindow.h"

#include "core/Game.h"
#include "core/User.h"

namespace zolt {

void UIMarketplaceWindow::OnEnable() {
    const Game& game = Game::Instance();
    const bool inAlliance = game.User && game.User->IsInAlliance();
    if (memberList) memberList->SetActive(inAlliance);
    if (joinAlliance) joinAlliance->SetActive(!inAlliance);
}

}  // namespace zolt
