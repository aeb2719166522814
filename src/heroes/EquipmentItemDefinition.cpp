/*
 * Turns one catalogue record into a definition and answers questions about its levels, set and
 * name. `Init` fills the fields and `Levels`, and the two level lookups then index that list,
 * turning down levels outside it before any access.
 */
#include "heroes/EquipmentItemDefinition.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroItemLevels.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <string_view>

namespace zolt {

EquipmentItemDefinition& EquipmentItemDefinition::Init(const engine::Json& record) {
    ReadField(record, "id", EquipmentId);
    ReadField(record, "name", Name);
    std::string type;
    if (ReadField(record, "type", type)) {
        if (const EquipmentItemSprite* slot = HeroEquipmentState::SlotByServerKey(type))
            ItemType = slot->Item_key;
        else
            engine::Log::Warning("Equipment {}: type \"{}\" fits no slot", EquipmentId,
                                 std::string_view(type).substr(0, 64));
    }
    ReadField(record, "group", ItemGroup);
    // Has to be read before the levels, because it bounds which ones `ReadLevelObjects` looks for.
    ReadField(record, "maxLevel", MaxLevel);
    // Without this a second `Init` on the same object would append its levels after the earlier
    // ones.
    Levels.clear();
    for (const engine::Json* object : ReadLevelObjects(record.Find("levels"), MaxLevel)) {
        EquipmentLevel level;
        ReadField(*object, "time", level.UpgradeTime);
        ReadField(*object, "silver", level.SilverCost);
        ReadField(*object, "requirements", level.QuanityRequired);
        level.BonusesList = ReadBonusesList(object->Find("bonuses"));
        Levels.push_back(std::move(level));
    }
    return *this;
}

const EquipmentLevel* EquipmentItemDefinition::LevelRecord(std::int32_t level) const {
    // With three levels read, level 3 gives entry 2, while 0 and 4 give null. The pointer returned
    // points into `Levels`, so it lasts only until that list changes.
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return nullptr;
    return &Levels[static_cast<std::size_t>(level) - 1];
}

std::int32_t EquipmentItemDefinition::GetRequiredQuantity(std::int32_t currentLevel) const {
    if (currentLevel >= MaxLevel || currentLevel < 0 ||
        static_cast<std::size_t>(currentLevel) >= Levels.size())
        return 0;
    // No minus one here: the price of going from level 3 to level 4 is stored with level 4, which
    // is entry 3.
    return Levels[static_cast<std::size_t>(currentLevel)].QuanityRequired;
}

std::int32_t EquipmentItemDefinition::GroupNumber() const {
    return HeroEquipmentState::GroupNumber(ItemGroup);
}

std::string EquipmentItemDefinition::DisplayName() const {
    // Item type "helmet" with set number 2 looks up "Equipment_helmet2".
    return ScriptLocalization::Translate("Equipment_" + ItemType + std::to_string(GroupNumber()));
}

}  // namespace zolt
