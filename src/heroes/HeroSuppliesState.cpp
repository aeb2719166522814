#include "heroes/HeroSuppliesState.h"

#include "core/Game.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"

namespace zolt {

float HeroSuppliesState::GetEquippedBonus(std::int32_t bonusType) const {
    const auto& current = Game::Instance().HeroCurrentSupplies;
    if (!current) return 0;
    float sum = 0;
    for (const auto& stack : current->CurrentSuppliesItems) {
        if (!stack || !stack->IsEquipped()) continue;
        const auto definition = stack->GetItemDefinition();
        const SuppliesLevel* level =
            definition ? definition->LevelRecord(stack->CurrentLevel) : nullptr;
        if (!level) continue;
        for (const auto& [type, value] : level->BonusesList)
            if (type == bonusType) sum += value;
    }
    return sum;
}

}  // namespace zolt
