// `Hero`: the player's hero (the lord) as the server last sent it: level, experience within the
// level, skill points, the skill levels, and whether it is at home, away with a march or
// captured. Built from the server's hero object (the login data's "hero", the hero push) and
// replaced whole each time; the model root reaches the current one as `Game.HeroHandler->Hero`.
//
// Built leniently: every key is optional and keeps its field's default (level 0, no skills,
// Resting); numbers read as `ReadField` reads them ("xp" unsigned 64-bit, the others 32-bit;
// out of range clamped, one log line); a "skills" key that is not a decimal skill id is left out
// (one log line). "status" is Resting for "resting", Captured for "captured", InMarch for any
// other text.
//
// The edits are the skill tree's and the presets': they change what the player sees
// (`SkillsCurrentLevel`, `AvailableSkillPoints`) and leave the server's figures alone; sums are
// worked out in 64 bits and held within 32. A plain value; main thread, like the model.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}

class Hero {
public:
    enum class HeroStatus : std::int32_t { Resting = 0, InMarch = 1, Captured = 2 };
    // Skill id (the hero skill catalogue's `HeroSkillTypes::Type`) to level; absent: level 0.
    using SkillLevels = std::map<std::int32_t, std::int32_t>;

    // Level 0, no experience, no skill points, no skills, Resting.
    Hero() = default;
    // From a hero object {"level", "xp", "sp", "skills", "status"}; "skills" fills both maps.
    explicit Hero(const engine::Json& node);
    // The same, but both skill maps start as `skillLevels` and "skills" is not read.
    Hero(const engine::Json& node, const SkillLevels& skillLevels);

    // The hero's current level of the skill; 0 when it has none.
    std::int32_t GetSkillCurrentLevel(std::int32_t skillId) const;

    // A skill moved from `currentValue` to `updateValue`: the points it took or gave back go to
    // the points to spend.
    void ModifySkillPoints(std::int32_t key, std::int32_t updateValue, std::int32_t currentValue);
    // A preset's level laid onto a freshly reset tree: the skill takes `val` of the points.
    void UpdateSkillPoints(std::int32_t key, std::int32_t val);
    // One level more on the skill, one point less to spend.
    void AddPoint(std::int32_t skillId);
    // One level less on a skill the hero has, never below 0; the points to spend stay as they
    // are.
    void RemovePointFromSkill(std::int32_t skillId);
    void SetAvailableSkillPoints(std::int32_t nr) { AvailableSkillPoints = nr; }
    // Every point the hero owns, placed or not.
    std::int32_t GetAllSkillPoints() const;
    // The points placed on skills.
    std::int32_t GetAssignSkillPointsCount() const;
    // No skill learnt; every point of the level (`Game.HeroHandler`'s table) to spend again. The
    // server's figure of points is kept.
    void ResetHeroSkillTree();

    // A skill id as the server writes it: decimal digits only, in 32 bits.
    static bool ParseSkillId(std::string_view key, std::int32_t& id);

    std::int32_t Level = 0;
    std::uint64_t CurrentLevelXP = 0;
    // The points not yet placed, as the client sees them.
    std::int32_t AvailableSkillPoints = 0;
    // The points the server last reported.
    std::int32_t AvailableServerSkillPoints = 0;
    // The levels the player sees, with placed points not yet sent.
    SkillLevels SkillsCurrentLevel;
    // The levels as the server last reported them.
    SkillLevels SkillsServerLevel;
    HeroStatus Status = HeroStatus::Resting;

private:
    void ReadCommon(const engine::Json& node);
};

}  // namespace zolt
