// The hub's gold check before a purchase.
#include "core/Game.h"
#include "core/GameManager.h"

namespace zolt {

bool GameManager::CheckIfEnoughGoldAvailable(std::int32_t amount) {
    if (amount <= 0 || Game::Instance().GoldAmount >= static_cast<std::uint32_t>(amount))
        return true;
    ShowGoToStoreModal();
    return false;
}

}  // namespace zolt
