// The hero skill catalogue: the empty row 0 and the 57 skills, each with its rank within its
// chain, its group (the chain), the kind of bonus list that shows it, its localized name and
// tooltip and the bonus type (`Bonuses::Type`) whose value it raises; and the three sums of the
// hero's current skill rewards that the bonus rules add to the player's bonuses.
//
// The rows are fixed, indexed by the skill id (the ids of the configuration's hero skill table
// and of the hero record), built the first time the class is used and kept for the whole run.
// `RefreshNames` translates the names and tooltips again in place, for the language switch.
//
// The sums read the reward of each skill at the hero's current level through one slot,
// `SetSkillRewards`, which the heroes subsystem fills when the game starts (the reward of a
// skill the hero has not learnt is 0; no slot: no hero, every reward 0). Each sum also has a
// form that takes the rewards as an argument. A sum reads all 58 rows and calls the rewards
// once per matching skill; it keeps nothing. Main thread only, like the hero and the texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zolt {

class HeroSkillTypes {
public:
    enum class Type : std::int32_t {
        None = 0,
        Food_Production_1 = 1,
        Troop_Attack_1 = 2,
        Construction_1 = 3,
        Research_1 = 4,
        Troop_Training_1 = 5,
        Wood_Production_1 = 6,
        Stone_Production_1 = 7,
        Iron_Production_1 = 8,
        Silver_Production_1 = 9,
        Ranged_Attack_1 = 10,
        Siege_Attack_1 = 11,
        Cavalry_Attack_1 = 12,
        Infantry_Attack_1 = 13,
        Gather_1 = 14,
        Trap_Building_1 = 15,
        Troop_Health_1 = 16,
        Troop_Defense_1 = 17,
        Trap_Attack_1 = 18,
        Food_Production_2 = 19,
        Wood_Production_2 = 20,
        Iron_Production_2 = 21,
        Silver_Production_2 = 22,
        Stone_Production_2 = 23,
        Construction_2 = 24,
        Research_2 = 25,
        Trap_Building_2 = 26,
        Trap_Attack_2 = 27,
        Gather_2 = 28,
        Infantry_Attack_2 = 29,
        Cavalry_Attack_2 = 30,
        Ranged_Attack_2 = 31,
        Siege_Attack_2 = 32,
        Troop_Training_2 = 33,
        Troop_Defense_2 = 34,
        Troop_Health_2 = 35,
        Iron_Production_3 = 36,
        Food_Production_3 = 37,
        Wood_Production_3 = 38,
        Stone_Production_3 = 39,
        Silver_Production_3 = 40,
        Infantry_Defense = 41,
        Cavalry_Defense = 42,
        Ranged_Defense = 43,
        Resource_Production = 44,
        Troop_Load = 45,
        Troop_Attack_2 = 46,
        March_Speed = 47,
        Monster_March_Speed = 48,
        Resource_Capacity = 49,
        Enemy_Health_Debuff = 50,
        Enemy_Defense_Debuff = 51,
        Enemy_Attack_Debuff = 52,
        Infantry_Health = 53,
        Cavalry_Health = 54,
        Ranged_Health = 55,
        Rally_Troop_Attack = 56,
        Rally_March_Speed_Debuff = 57,
    };

    static constexpr std::size_t Count = 58;

    // `Kind`: the bonus list of the building information overlay that shows the skill.
    static constexpr std::uint8_t KindCity = 0;
    static constexpr std::uint8_t KindArmy = 1;
    static constexpr std::uint8_t KindHidden = 99;  // the empty row and the four trap skills

    struct HeroSkillDetail {
        std::uint8_t Rank = 0;   // 1 to 3 within the chain; 0 only for None
        std::uint8_t Group = 0;  // the chain, 1 to 34; 0 only for None
        std::uint8_t Kind = KindHidden;
        std::string Name;     // term accessors, with the right-to-left fix
        std::string Details;  // the tooltip: right-to-left fix, lines of 40 characters
        std::optional<std::int32_t> BonusEquivalent;  // a Bonuses::Type; none only for None
    };

    // The 58 rows in id order, indexed by the id.
    static std::span<const HeroSkillDetail, Count> HeroSkillDetails();
    // The row of a skill id; null for a value that is no skill.
    static const HeroSkillDetail* Find(Type skill);
    // The names and tooltips again, in the current language.
    static void RefreshNames();

    // The hero's reward of a skill at its current level (HeroHandler::GetSkillReward of
    // Hero::GetSkillCurrentLevel); 0 for a skill the hero has not learnt.
    using SkillRewards = std::function<float(Type skill)>;
    static void SetSkillRewards(SkillRewards rewards);  // empty: every reward 0

    // The rewards of the group's skills, plus the all-resources skill (44) for the production
    // groups 1, 6, 7, 8 and 9, summed as a float and cut toward zero.
    static std::int32_t GetBonusValue(std::uint8_t group);
    static std::int32_t GetBonusValue(std::uint8_t group, const SkillRewards& rewards);
    // The rewards of the skills whose bonus type is `bonusType`, plus skill 44 for the production
    // types 4, 5, 6, 7 and 12: the hero's real share of that bonus.
    static float GetBonusEquivalentValue(std::uint8_t bonusType);
    static float GetBonusEquivalentValue(std::uint8_t bonusType, const SkillRewards& rewards);
    // The same without skill 44's addition: the share that bonus views show.
    static float GetDisplayBonusEquivalentValue(std::uint8_t bonusType);
    static float GetDisplayBonusEquivalentValue(std::uint8_t bonusType,
                                                const SkillRewards& rewards);
};

}  // namespace zolt
