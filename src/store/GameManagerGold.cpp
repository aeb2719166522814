// The hub's gold check before a purchase.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

bool GameManager::CheckIfEnoughGoldAvailable(std::int32_t amount) {
    if (amount <= 0 || Game::Instance().GoldAmount >= static_cast<std::uint32_t>(amount))
        return true;
    ShowGoToStoreModal();
    return false;
}

void GameManager::ShowGoToStoreModal() {
    engine::NotBuiltYet("GameManager::ShowGoToStoreModal");
}

}  // namespace zolt
