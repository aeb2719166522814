// `SuppliesItemDefinition`: one kind of hero supply, a row of the catalogue that the configuration
// sends under "supplies" (`Game.AvailableSuppliesItems`, in configuration order), with its
// levels. Entry L-1 of `Levels` describes level L: the active time and bonuses of one piece of
// that level, and the price (time, silver, pieces of the level below) of making one.
//
// `Init` reads leniently: a missing key keeps its default, numbers as `ReadField` reads them;
// levels are read for "1" up to "maxLevel", a missing level skipped (so later levels move down);
// a level without "bonuses" grants none. Bonus keys read as integer bonus types, values as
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

class SuppliesLevel {
public:
    std::int32_t UpgradeTime = 0;       // "time", seconds
    std::int32_t SilverCost = 0;        // "silver"
    std::int32_t QuantityRequired = 0;  // "requirements": pieces of the level below consumed
    std::int32_t Duration = 0;          // "duration": a piece's active time, seconds
    // "bonuses": (bonus type, percent) in the object's order.
    std::vector<std::pair<std::int32_t, float>> BonusesList;
};

class SuppliesItemDefinition {
public:
    SuppliesItemDefinition() = default;
    // One entry of "supplies" {"id", "name", "duration", "maxLevel", "levels"}; returns this.
    SuppliesItemDefinition& Init(const engine::Json& node);

    // The pieces that the upgrade from `currentLevel` consumes; 0 at or above `MaxLevel` and
    // when the catalogue has no such level.
    std::int32_t GetRequiredQuantity(std::int32_t currentLevel) const;
    // The record of level `level` (entry level - 1); null beyond the levels read.
    const SuppliesLevel* LevelRecord(std::int32_t level) const;
    // The active time of one piece of the level `levelIndex` + 1, before (`GetOriginalTime...`)
    // and after (`GetRealTime...`) the player's supplies active-time bonus; 0 without its row.
    float GetOriginalTimeForLevel(std::int32_t levelIndex) const;
    float GetRealTimeForLevel(std::int32_t levelIndex) const;
    // "[SuppliesItemDefinition: SuppliesId=.., Name=.., MaxLevel=.., Duration=.., Levels=..]",
    // the levels as their count.
    std::string ToString() const;

    std::int32_t SuppliesId = 0;
    std::string Name;
    std::int32_t MaxLevel = 0;
    std::int32_t Duration = 0;
    std::vector<SuppliesLevel> Levels;
};

}  // namespace zolt
