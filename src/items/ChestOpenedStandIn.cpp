// Stand-ins for the hero's chest operations until the hero equipment lands.
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

void GameManager::EquipmentChestOpened(const engine::Json& data) {
    (void)data;
    engine::NotBuiltYet("GameManager::EquipmentChestOpened");
}

void GameManager::SuppliesChestOpened(const engine::Json& data) {
    (void)data;
    engine::NotBuiltYet("GameManager::SuppliesChestOpened");
}

}  // namespace zolt
