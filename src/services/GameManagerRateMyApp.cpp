// The native rate-the-app dialog of the hub. Stand-in until the rating feature is built.
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

void GameManager::RateMyAppNativePopUp() {
    engine::NotBuiltYet("GameManager::RateMyAppNativePopUp");
}

}  // namespace zolt
