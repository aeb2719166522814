// The hub's jump to a map position.
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

void GameManager::GoToMapCoordinates(int displayX, int displayY, int displayK) {
    engine::NotBuiltYet("GameManager::GoToMapCoordinates");
    engine::Log::Debug("Go to the map: kingdom {}, x {}, y {}", displayK, displayX, displayY);
}

}  // namespace zolt
