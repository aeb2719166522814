/*
 * Keeps the level table, the skill table and the current hero record, and answers lookups on them.
 * Both tables are filled from JSON by position: the first member becomes level or skill 1, stored
 * at index 0. The getters go through LevelRow and SkillRow, which turn a number into a row or
 * null, and each getter has its own fallback for null. SetHero reads the level table for level-up
 * rewards, so the table has to be loaded first for those rewards to be found.
 */
#include "heroes/HeroHandler.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "heroes/Hero.h"

#include <limits>
#include <string_view>
#include <utility>

namespace zolt {

namespace {

// Returned for any level without a row, which includes levels below 1 as well as those past the
// end.
constexpr std::uint64_t kCapBeyondTable = 10000;
constexpr std::int32_t kSkillPointsBeyondTable = 10000;

}  // namespace

// `zolt::Hero` is spelled out because the member `Hero` hides the type's name inside this class.
HeroHandler::HeroHandler() : Hero(std::make_shared<zolt::Hero>()) {}

// The member's key isn't read; its position alone gives the level, so 50 members make levels 1 to
// 50 and a HeroMaxLevel of 50. Rows are gathered in a local and moved in at the end, replacing the
// old table whole.
void HeroHandler::SetHeroLevelsDetails(const engine::Json& node) {
    std::vector<Level> levels;
    for (const engine::JsonMember& member : node.Members()) {
        const engine::Json& row = member.value;
        Level level;
        ReadField(row, "requiredXp", level.requiredXp);
        if (const engine::Json* rewards = row.Find("rewards")) {
            ReadField(*rewards, "sp", level.levelReward.sp);
            ReadField(*rewards, "power", level.levelReward.power);
        }
        ReadField(row, "totalSkillPoints", level.totalSkillPoints);
        ReadField(row, "totalPower", level.totalPower);
        levels.push_back(level);
    }
    Levels = std::move(levels);
    HeroMaxLevel = static_cast<std::int32_t>(Levels.size());
}

void HeroHandler::SetHeroSkillsDetails(const engine::Json& node) {
    std::vector<Skill> skills;
    for (const engine::JsonMember& member : node.Members()) {
        const engine::Json& row = member.value;
        Skill skill;
        ReadField(row, "bonusType", skill.bonusType);
        ReadField(row, "maxLevel", skill.maxlevels);
        // Element 0 is the value for skill level 1, which is how GetSkillReward indexes it.
        if (const engine::Json* levels = row.Find("levels"))
            for (const engine::Json& value : levels->Elements())
                skill.levels.push_back(ConvertJson::ToFloat(value));
        if (const engine::Json* unlockedBy = row.Find("unlockedBy")) {
            for (const engine::JsonMember& entry : unlockedBy->Members()) {
                std::int32_t prerequisite = 0;
                if (!zolt::Hero::ParseSkillId(entry.key, prerequisite)) {
                    // The key is cut to 64 characters so that a long one can't flood the log.
                    engine::Log::Warning("Hero skills: prerequisite \"{}\" is not a skill id",
                                         std::string_view(entry.key).substr(0, 64));
                    continue;
                }
                std::int32_t level = 0;
                ReadValue(&entry.value, "unlockedBy " + entry.key, level);
                skill.unlockBy[prerequisite] = level;
                // Only a row already read is raised: prerequisites pointing forward stay in the
                // map without raising anything.
                if (prerequisite >= 1 && static_cast<std::size_t>(prerequisite) <= skills.size()) {
                    Skill& required = skills[static_cast<std::size_t>(prerequisite) - 1];
                    // Keeps the highest level that later skills ask of this one. If skill 1 has a
                    // maximum of 10 and skills 2 and 3 need it at 5 and 3, the 5 stands; a demand
                    // for 12 is beyond the maximum and is ignored.
                    if (level > required.minLevelUnlock && level <= required.maxlevels)
                        required.minLevelUnlock = level;
                }
            }
        }
        skills.push_back(std::move(skill));
    }
    Skills = std::move(skills);
}

void HeroHandler::SetHero(std::shared_ptr<zolt::Hero> hero) {
    if (!hero) {
        engine::Log::Warning("HeroHandler.SetHero: no hero record; the current one is kept");
        return;
    }
    // Must run before the swap below, as it compares the old record with the new one. A current
    // level of 0 shows nothing. Going from 4 to 6 with 2 points available makes one call, for
    // level 6 with that row's rewards only; with 0 points there is none.
    if (Hero && Hero->Level != 0 && Hero->Level < hero->Level && hero->AvailableSkillPoints >= 1 &&
        ShowLevelUp)
        ShowLevelUp(hero->Level, GetLevelUpRewards(hero->Level), hero->AvailableSkillPoints);
    Hero = std::move(hero);
    // Raised after the swap, so listeners that read `Hero` get the new record.
    heroUpdate.Raise();
}

// The lower bound keeps level 0 from wrapping to a huge index. The pointer goes stale once
// SetHeroLevelsDetails replaces the table.
const HeroHandler::Level* HeroHandler::LevelRow(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > Levels.size()) return nullptr;
    return &Levels[static_cast<std::size_t>(level) - 1];
}

const HeroHandler::Skill* HeroHandler::SkillRow(std::int32_t skillId) const {
    if (skillId < 1 || static_cast<std::size_t>(skillId) > Skills.size()) return nullptr;
    return &Skills[static_cast<std::size_t>(skillId) - 1];
}

std::uint64_t HeroHandler::GetLevelExperienceCap(std::int32_t level) const {
    const Level* row = LevelRow(level);
    return row ? row->requiredXp : kCapBeyondTable;
}

std::int32_t HeroHandler::GetLevelSkillPoints(std::int32_t level) const {
    const Level* row = LevelRow(level);
    return row ? row->totalSkillPoints : kSkillPointsBeyondTable;
}

// A level without a row gives a default-constructed reward, not an error.
HeroHandler::LevelReward HeroHandler::GetLevelUpRewards(std::int32_t level) const {
    const Level* row = LevelRow(level);
    return row ? row->levelReward : LevelReward{};
}

std::int32_t HeroHandler::GetSkillMaxLevel(std::int32_t skillId) const {
    const Skill* row = SkillRow(skillId);
    return row ? row->maxlevels : 1;
}

std::int32_t HeroHandler::GetSkillUnlockOthersLevel(std::int32_t skillId) const {
    const Skill* row = SkillRow(skillId);
    return row ? row->minLevelUnlock : 1;
}

const std::map<std::int32_t, std::int32_t>& HeroHandler::GetSkillUnlockedBy(
    std::int32_t skillId) const {
    // Static because the function returns a reference; a local empty map would be gone by the time
    // the caller used it.
    static const std::map<std::int32_t, std::int32_t> kNone;
    const Skill* row = SkillRow(skillId);
    return row ? row->unlockBy : kNone;
}

// Gives the stored value of that one level, not a running total: level 3 reads index 2. Level 0
// and levels past the list give 0.
float HeroHandler::GetSkillReward(std::int32_t skillId, std::int32_t level) const {
    const Skill* row = SkillRow(skillId);
    if (!row || level < 1 || static_cast<std::size_t>(level) > row->levels.size()) return 0;
    return row->levels[static_cast<std::size_t>(level) - 1];
}

// Measured against the next level's row: at level 4 with 150 XP and 600 required in row 5, the
// result is 0.25. At the last level of the table the fallback cap of 10000 applies. The ratio
// isn't clamped, so it can exceed 1.
float HeroHandler::GetExperienceProgress() const {
    if (!Hero) return 0;
    // Adding 1 to the largest int32 would overflow, which is undefined for signed integers.
    const std::int32_t next =
        Hero->Level == std::numeric_limits<std::int32_t>::max() ? Hero->Level : Hero->Level + 1;
    const std::uint64_t cap = GetLevelExperienceCap(next);
    return cap == 0 ? 0.0f : static_cast<float>(Hero->CurrentLevelXP) / static_cast<float>(cap);
}

}  // namespace zolt
