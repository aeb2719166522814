#include "heroes/EquipmentItemState.h"

#include "core/Game.h"
#include "heroes/EquipmentItemDefinition.h"

namespace zolt {

EquipmentItemState& EquipmentItemState::Init(std::int32_t equipmentId, std::int32_t currentLevel,
                                             std::int32_t itemsOwned, bool isEquipped,
                                             std::int32_t slotId) {
    EquipmentId = equipmentId;
    CurrentLevel = currentLevel;
    ItemsOwned = itemsOwned;
    IsEquipped = isEquipped;
    SlotId = slotId;
    const auto definition = GetItemDefinition();
    ItemTypeKey = definition ? definition->ItemType : std::string();
    return *this;
}

std::shared_ptr<const EquipmentItemDefinition> EquipmentItemState::GetItemDefinition() const {
    for (const auto& definition : Game::Instance().AvailableEquipmentItems)
        if (definition && definition->EquipmentId == EquipmentId) return definition;
    return nullptr;
}

}  // namespace zolt
