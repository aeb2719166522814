#include "heroes/HeroEquipmentState.h"

#include "core/Game.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"

namespace zolt {

float HeroEquipmentState::GetEquippedBonus(std::int32_t bonusType) const {
    const auto& current = Game::Instance().HeroCurrentEquipment;
    if (!current) return 0;
    float sum = 0;
    for (const auto& piece : current->CurrentEquipmentItems) {
        if (!piece || !piece->IsEquipped) continue;
        const auto definition = piece->GetItemDefinition();
        const EquipmentLevel* level =
            definition ? definition->LevelRecord(piece->CurrentLevel) : nullptr;
        if (!level) continue;
        for (const auto& [type, value] : level->BonusesList)
            if (type == bonusType) sum += value;
    }
    return sum;
}

}  // namespace zolt
