// `Research`: the player's level record of one research type, its current level and its
// maximum, each a byte. `Game.Researches` holds one per research type id (0 to 70): the hub's
// reset before every login puts fresh records (0, 0) there (`ResetAll`), the configuration's
// "researchesMaxLevel" sets the maximum levels (`SetMaxLevelOf`) and the research push the
// current levels. The research table's unlocks read the current levels through `LevelOf`.
//
// Main thread, like the model.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace zolt {

class Game;

class Research {
public:
    Research(std::uint8_t currentLevel, std::uint8_t maxLevel)
        : CurrentLevel(currentLevel), m_MaxLevel(maxLevel) {}

    std::uint8_t MaxLevel() const { return m_MaxLevel; }
    // Keeps the low 8 bits, as the record stores a byte.
    // Clamped to a byte's range, as the level fields are.
    void SetMaxLevel(std::int32_t maxLevel) {
        m_MaxLevel = static_cast<std::uint8_t>(std::clamp(maxLevel, 0, 255));
    }

    std::uint8_t CurrentLevel = 0;

    // Fresh records at every research type id of `game`, the other slots emptied.
    static void ResetAll(Game& game);
    // The maximum level of one research type's record; an id without a record changes nothing.
    static void SetMaxLevelOf(Game& game, std::int32_t researchType, std::int32_t maxLevel);
    // The current level of a research type in `Game.Researches`; 0 without a record.
    static std::uint8_t LevelOf(std::int32_t researchType);

private:
    std::uint8_t m_MaxLevel = 0;
};

}  // namespace zolt
