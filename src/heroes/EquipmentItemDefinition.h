// `EquipmentItemDefinition`: one row of the hero equipment catalogue that the configuration
// sends under "heroEquipment" (`Game.AvailableEquipmentItems`, in configuration order), with its
// levels. Entry L-1 of `Levels` describes level L: the bonuses a worn piece of that level grants,
// and the price (time, silver, copies) of reaching it from level L-1.
//
// `Init` reads leniently: a missing key keeps its default, numbers as `ReadField` reads them;
// levels are read for "1" up to "maxLevel", a missing level skipped (so `Levels` is shorter); a
// "type" that is none of the six server slot keys leaves `ItemType` empty (one log line), and
// such a piece fits no paper-doll slot. Bonus keys read as integer bonus types, values as
// floats, in the object's order.
//
// A plain value; main thread, like the model.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class EquipmentLevel {
public:
    std::int32_t UpgradeTime = 0;      // "time", seconds
    std::int32_t SilverCost = 0;       // "silver"
    std::int32_t QuanityRequired = 0;  // "requirements": copies the upgrade consumes
    // "bonuses": (bonus type, percent) in the object's order.
    std::vector<std::pair<std::int32_t, float>> BonusesList;
};

class EquipmentItemDefinition {
public:
    EquipmentItemDefinition() = default;
    // One equipment record {"id", "name", "type", "group", "maxLevel", "levels"}; returns this.
    EquipmentItemDefinition& Init(const engine::Json& record);

    // The copies that the upgrade from `currentLevel` consumes; 0 at or above `MaxLevel` and
    // when the catalogue has no such level.
    std::int32_t GetRequiredQuantity(std::int32_t currentLevel) const;
    // The record of level `level` (entry level - 1); null beyond the levels read.
    const EquipmentLevel* LevelRecord(std::int32_t level) const;
    // The set number of `ItemGroup` (1 to 6; 0 for none of the six).
    std::int32_t GroupNumber() const;
    // The localized name of the piece: the term "Equipment_" + item type + set number.
    std::string DisplayName() const;

    std::int32_t EquipmentId = 0;
    std::string Name;
    std::string ItemType;   // the paper-doll item key: "helmet", "bodyarmor", ... "accessory"
    std::string ItemGroup;  // the set, "set1" to "set6"
    std::vector<EquipmentLevel> Levels;
    std::int32_t MaxLevel = 0;
};

}  // namespace zolt
