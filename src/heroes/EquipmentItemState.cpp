/*
 * Keeps the level and copy count of one owned piece and reads its prices from the catalogue row
 * with the same id. An upgrade start takes copies at once, and a cancel returns what was taken
 * unless a newer count from the server has replaced it.
 */
#include "heroes/EquipmentItemState.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/HeroItemLevels.h"

#include <utility>

namespace zolt {

EquipmentItemState& EquipmentItemState::Init(std::int32_t equipmentId, std::int32_t currentLevel,
                                             std::int32_t itemsOwned, bool isEquipped,
                                             std::int32_t slotId) {
    EquipmentId = equipmentId;
    CurrentLevel = currentLevel;
    ItemsOwned = itemsOwned;
    IsEquipped = isEquipped;
    SlotId = slotId;
    m_CopiesTaken = 0;
    // The lookup searches by `EquipmentId`, so the id must be set before this.
    const auto definition = GetItemDefinition();
    ItemTypeKey = definition ? definition->ItemType : std::string();
    // Such a piece stays listed, fits no slot and adds no bonus.
    if (!definition)
        engine::Log::Warning("Equipment piece {} is not in the catalogue", equipmentId);
    else if (!definition->LevelRecord(currentLevel))
        engine::Log::Warning("Equipment piece {}: level {} has no row; it adds no bonus",
                             equipmentId, currentLevel);
    return *this;
}

std::shared_ptr<const EquipmentItemDefinition> EquipmentItemState::GetItemDefinition() const {
    // Empty entries are passed over, and with duplicate ids the first row wins.
    for (const auto& definition : Game::Instance().AvailableEquipmentItems)
        if (definition && definition->EquipmentId == EquipmentId) return definition;
    return nullptr;
}

bool EquipmentItemState::IsUpgradeAvailable() const {
    const auto definition = GetItemDefinition();
    const std::int32_t required = definition ? definition->GetRequiredQuantity(CurrentLevel) : 0;
    // If 5 copies are required, owning 5 gives false and owning 6 gives true.
    return required >= 1 && ItemsOwned > required;
}

void EquipmentItemState::UpdateOwnedItems(std::int32_t ownedItems) {
    ItemsOwned = ownedItems;
    // The server's count already holds whatever a started upgrade took.
    m_CopiesTaken = 0;
}

void EquipmentItemState::Upgrade() {
    CurrentLevel = AddClamped(CurrentLevel, 1);
}

void EquipmentItemState::SendUpgradeStart() {
    const auto definition = GetItemDefinition();
    m_CopiesTaken = definition ? definition->GetRequiredQuantity(CurrentLevel) : 0;
    // Widened to 64 bits before the minus sign, so the negation cannot overflow.
    ItemsOwned = AddClamped(ItemsOwned, -std::int64_t{m_CopiesTaken});
}

void EquipmentItemState::CancelUpgradeStart() {
    // Reading the remembered count also zeroes it. With 8 owned and 5 taken, 3 are left; a cancel
    // restores 8, and a second cancel adds nothing.
    ItemsOwned = AddClamped(ItemsOwned, std::exchange(m_CopiesTaken, 0));
}

}  // namespace zolt
