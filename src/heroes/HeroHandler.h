// `HeroHandler`: the owner of the player's hero record and of the hero level and skill tables
// that the configuration sends under "hero". The model root makes one when it is created
// (`Game.HeroHandler`) and keeps it for the whole run: the hero is replaced whole whenever the
// server sends it (`SetHero`), the tables are rebuilt from every configuration that has them.
//
// Tables: row L-1 of `Levels` describes level L, row I-1 of `Skills` skill id I, both in the
// configuration's order. Every question beyond a table (a level or skill id below 1 included)
// answers a fixed value: experience cap 10000, skill points 10000, no reward, maximum level 1,
// unlock-others level 1, no prerequisites, skill reward 0.
//
// Level-up: `SetHero` with a higher level and skill points to spend, over a hero whose level is
// not 0, calls the `ShowLevelUp` slot (the level-up dialog, which the game scene fills: it
// decides about the test-automation switch and the dialog's delay); then it stores the record and
// raises `heroUpdate`. The first record after the start replaces the level-0 one silently.
//
// Main thread, like the model.
#pragma once

#include "core/ChangeEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class Hero;
class HeroStamina;

class HeroHandler {
public:
    struct LevelReward {
        std::int32_t sp = 0;      // skill points gained on reaching the level
        std::uint32_t power = 0;  // power gained on reaching the level
    };
    struct Level {
        std::uint64_t requiredXp = 0;
        LevelReward levelReward;
        std::int32_t totalSkillPoints = 0;
        std::uint32_t totalPower = 0;
    };
    struct Skill {
        std::int32_t bonusType = 0;
        std::vector<float> levels;                      // the reward at level 1, 2, ...
        std::map<std::int32_t, std::int32_t> unlockBy;  // skill id to the level it needs
        std::int32_t maxlevels = 0;
        // The highest level, within this skill's maximum, that a later skill requires of it.
        std::int32_t minLevelUnlock = 0;
    };

    // The level-up dialog: the new level, its reward and the hero's points to spend.
    using LevelUpDialog =
        std::function<void(std::int32_t level, LevelReward reward, std::int32_t skillPoints)>;
    static inline LevelUpDialog ShowLevelUp;

    // Raised after every replacement of the hero record.
    static constinit inline ChangeEvent<> heroUpdate;

    // A hero at level 0; empty tables.
    HeroHandler();

    // "hero"."levels": an object of level rows in level order (row keys not read).
    void SetHeroLevelsDetails(const engine::Json& node);
    // "hero"."skills": an object of skill rows in skill id order (row keys not read).
    void SetHeroSkillsDetails(const engine::Json& node);
    // Installs a new hero record (null is refused, logged).
    void SetHero(std::shared_ptr<zolt::Hero> hero);

    std::uint64_t GetLevelExperienceCap(std::int32_t level) const;
    std::int32_t GetLevelSkillPoints(std::int32_t level) const;
    LevelReward GetLevelUpRewards(std::int32_t level) const;
    std::int32_t GetSkillMaxLevel(std::int32_t skillId) const;
    std::int32_t GetSkillUnlockOthersLevel(std::int32_t skillId) const;
    const std::map<std::int32_t, std::int32_t>& GetSkillUnlockedBy(std::int32_t skillId) const;
    // Entry level - 1 of the skill's rewards; 0 outside the table or the skill's levels.
    float GetSkillReward(std::int32_t skillId, std::int32_t level) const;
    // The hero's experience bar: `CurrentLevelXP` over the next level's cap; empty for a cap of 0.
    float GetExperienceProgress() const;

    std::vector<Level> Levels;
    std::vector<Skill> Skills;
    // Never null: the level-0 hero until the server sends one.
    std::shared_ptr<zolt::Hero> Hero;
    std::int32_t HeroMaxLevel = 0;
    // The hero's stamina, replaced whole by the login data and the stamina push; null until the
    // server sends it.
    std::shared_ptr<HeroStamina> Stamina;

private:
    const Level* LevelRow(std::int32_t level) const;
    const Skill* SkillRow(std::int32_t skillId) const;
};

}  // namespace zolt
