// The hub's list of the marches heading for the player: the refresh and removals the pushes, the
// peace shield and the teleport make, and the incoming-marches button they show.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SocialHooks.h"
#include "engine/RecordField.h"
#include "marches/IncomingMarch.h"

#include <algorithm>
#include <memory>

namespace zolt {

std::shared_ptr<IncomingMarch> GameManager::RefreshIncomingMarch(const engine::Json& march) {
    const auto id = GetField<std::int32_t>(march, "id", 0);
    const auto found = std::find_if(m_PlayerIncomingMarches.begin(), m_PlayerIncomingMarches.end(),
                                    [id](const auto& record) { return record && record->Id == id; });
    if (found != m_PlayerIncomingMarches.end()) {
        (*found)->UpdateObject(march);
        return *found;
    }
    return m_PlayerIncomingMarches.emplace_back(std::make_shared<IncomingMarch>(march));
}

std::size_t GameManager::RemoveIncomingMarches(std::int32_t id) {
    return std::erase_if(m_PlayerIncomingMarches,
                         [id](const auto& record) { return !record || record->Id == id; });
}

std::size_t GameManager::RemoveIncomingMarches(std::initializer_list<March::Type> types) {
    return std::erase_if(m_PlayerIncomingMarches, [types](const auto& record) {
        return !record || std::find(types.begin(), types.end(), record->MarchType) != types.end();
    });
}

void GameManager::ShowIncomingMarchButtonWhileIncoming() const {
    if (!m_PlayerIncomingMarches.empty() && Game::Instance().hasWatchtowerBuilding &&
        SocialHooks::ShowIncomingMarchButton)
        SocialHooks::ShowIncomingMarchButton(true);
}

}  // namespace zolt
