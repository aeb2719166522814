// The hub's gold check before a purchase.
#include "core/Game.h"
#include "core/GameManager.h"

namespace zolt {

// Compared as signed 64-bit values: a negative price always passes.
bool GameManager::CheckIfEnoughGoldAvailable(std::int32_t amount) {
    if (static_cast<std::int64_t>(Game::Instance().GoldAmount) >= std::int64_t{amount}) return true;
    ShowGoToStoreModal();
    return false;
}

}  // namespace zolt
