// `EquipmentItemState`: one equipment piece the player owns: which catalogue row it is, its
// level, the copies held, whether the hero wears it and in which paper-doll slot (1, or 2 for
// the second accessory). Made by the login data's "equipment" records and the equipment chest,
// listed in `HeroEquipmentState::CurrentEquipmentItems`.
//
// An upgrade the player confirms takes its copies at once (`SendUpgradeStart`) and remembers
// them, so a refusal gives them back (`CancelUpgradeStart`). A plain value; main thread, like the
// model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class EquipmentItemDefinition;

class EquipmentItemState {
public:
    // Sets the fields and copies `ItemTypeKey` from the catalogue row of the id (empty when the
    // catalogue has none); returns this.
    EquipmentItemState& Init(std::int32_t equipmentId, std::int32_t currentLevel,
                             std::int32_t itemsOwned, bool isEquipped, std::int32_t slotId);
    // The first row of `Game.AvailableEquipmentItems` with the piece's id; null when none.
    std::shared_ptr<const EquipmentItemDefinition> GetItemDefinition() const;

    // The next upgrade's copies are owned with at least one to spare (false at the maximum
    // level, where none are required, and without a catalogue row).
    bool IsUpgradeAvailable() const;
    void UpdateOwnedItems(std::int32_t ownedItems);
    void Equip() { IsEquipped = true; }
    void Unequip() { IsEquipped = false; }
    void Upgrade();
    // Takes the copies the started upgrade consumes, and remembers them.
    void SendUpgradeStart();
    // The copies the last `SendUpgradeStart` took come back (a refused upgrade).
    void CancelUpgradeStart();
    // The copies taken stay taken (an accepted upgrade).
    void ConfirmUpgradeStart() { m_CopiesTaken = 0; }

    std::int32_t EquipmentId = 0;
    std::int32_t CurrentLevel = 0;
    std::int32_t ItemsOwned = 0;
    bool IsEquipped = false;
    std::string ItemTypeKey;
    std::int32_t SlotId = 0;

private:
    std::int32_t m_CopiesTaken = 0;
};

}  // namespace zolt
