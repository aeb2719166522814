// `EquipmentItemState`: one equipment piece the player owns: which catalogue row it is, its
// level, the copies held, whether the hero wears it and in which paper-doll slot (1, or 2 for
// the second accessory). Made by the login data's "equipment" records and the equipment chest,
// listed in `HeroEquipmentState::CurrentEquipmentItems`.
//
// This is the record as the bonus rules and the login data need it; the heroes subsystem adds
// its equip and upgrade edits on the same fields. A plain value; main thread, like the model.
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

    std::int32_t EquipmentId = 0;
    std::int32_t CurrentLevel = 0;
    std::int32_t ItemsOwned = 0;
    bool IsEquipped = false;
    std::string ItemTypeKey;
    std::int32_t SlotId = 0;
};

}  // namespace zolt
