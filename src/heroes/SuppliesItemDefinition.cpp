/*
 * Reads one catalogue row with its levels and answers questions about single levels. `LevelRecord`
 * counts levels from 1, while the time getters take an index from 0.
 */
#include "heroes/SuppliesItemDefinition.h"

#include "core/Game.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "heroes/HeroItemLevels.h"

#include <fmt/format.h>

namespace zolt {

SuppliesItemDefinition& SuppliesItemDefinition::Init(const engine::Json& node) {
    ReadField(node, "id", SuppliesId);
    ReadField(node, "name", Name);
    ReadField(node, "duration", Duration);
    ReadField(node, "maxLevel", MaxLevel);
    // Clearing keeps a second `Init` from appending to old levels. `MaxLevel` must be read before
    // the loop, which it bounds.
    Levels.clear();
    for (const engine::Json* object : ReadLevelObjects(node.Find("levels"), MaxLevel)) {
        SuppliesLevel level;
        ReadField(*object, "time", level.UpgradeTime);
        ReadField(*object, "silver", level.SilverCost);
        ReadField(*object, "requirements", level.QuantityRequired);
        ReadField(*object, "duration", level.Duration);
        level.BonusesList = ReadBonusesList(object->Find("bonuses"));
        Levels.push_back(std::move(level));
    }
    return *this;
}

// The pointer leads into `Levels`, so it must not be kept across another `Init`.
const SuppliesLevel* SuppliesItemDefinition::LevelRecord(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return nullptr;
    return &Levels[static_cast<std::size_t>(level) - 1];
}

// The current level doubles as the index of the next one: from level 2, entry 2 holds the price of
// level 3.
std::int32_t SuppliesItemDefinition::GetRequiredQuantity(std::int32_t currentLevel) const {
    if (currentLevel >= MaxLevel || currentLevel < 0 ||
        static_cast<std::size_t>(currentLevel) >= Levels.size())
        return 0;
    return Levels[static_cast<std::size_t>(currentLevel)].QuantityRequired;
}

float SuppliesItemDefinition::GetOriginalTimeForLevel(std::int32_t levelIndex) const {
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= Levels.size()) return 0.0f;
    return static_cast<float>(Levels[static_cast<std::size_t>(levelIndex)].Duration);
}

// The bonus acts as a fraction: 0.25 turns 3600 seconds into 4500. An index out of range stays 0.
float SuppliesItemDefinition::GetRealTimeForLevel(std::int32_t levelIndex) const {
    const float original = GetOriginalTimeForLevel(levelIndex);
    return original + original * Game::Instance().Bonuses.GetSuppliesActiveTimeBonus();
}

std::string SuppliesItemDefinition::ToString() const {
    return fmt::format(
        "[SuppliesItemDefinition: SuppliesId={}, Name={}, MaxLevel={}, Duration={}, Levels={}]",
        SuppliesId, Name, MaxLevel, Duration, Levels.size());
}

}  // namespace zolt
