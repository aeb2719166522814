// The hub's research actions, called by the requirements window's research mode.
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

void GameManager::StartResearch(std::int32_t /*researchType*/, std::int32_t /*level*/) {
    engine::NotBuiltYet("GameManager::StartResearch");
}

void GameManager::StartInstantResearch(std::int32_t /*researchType*/, std::int32_t /*level*/,
                                       std::int32_t /*goldCost*/) {
    engine::NotBuiltYet("GameManager::StartInstantResearch");
}

}  // namespace zolt
