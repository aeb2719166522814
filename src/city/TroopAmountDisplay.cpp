/*
 * Gives both troop menus their strong and weak texts and finds the drag relay in use. The two
 * texts differ only in the model table handed to the shared joining helper.
 */
#include "city/TroopAmountDisplay.h"

#include "core/Game.h"
#include "engine/GameObject.h"

#include <map>
#include <vector>

namespace zolt::troopmenu {

namespace {

// Pieces are joined without a separator, so a row of "A" and "B" gives "AB"; any blank or comma
// must be in the pieces.
std::string Joined(const std::map<std::int32_t, std::vector<std::string>>& table,
                   std::uint32_t type) {
    std::string text;
    const auto row = table.find(static_cast<std::int32_t>(type));
    if (row != table.end())
        for (const std::string& piece : row->second) text += piece;
    return text;
}

}  // namespace

std::string StrongAgainst(std::uint32_t type) {
    return Joined(Game::Instance().TroopStrongAgainst, type);
}

std::string WeakAgainst(std::uint32_t type) {
    return Joined(Game::Instance().TroopWeakAgainst, type);
}

engine::widgets::DragScrollView* FirstActiveRelay(engine::GameObject* panel) {
    if (!panel) return nullptr;
    // A relay already switched off is passed over, so a caller that must switch it on again has to
    // keep the pointer.
    for (engine::widgets::DragScrollView* relay :
         panel->GetComponentsInChildren<engine::widgets::DragScrollView>())
        if (relay->isActiveAndEnabled()) return relay;
    return nullptr;
}

}  // namespace zolt::troopmenu
