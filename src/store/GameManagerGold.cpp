// The gold check in front of every gold-priced action.
#include "core/Game.h"
#include "core/GameManager.h"

namespace zolt {

bool GameManager::CheckIfEnoughGoldAvailable(std::int32_t amount) {
    return static_cast<std::int64_t>(Game::Instance().GoldAmount) >=
           static_cast<std::int64_t>(amount);
}

}  // namespace zolt
