/*
 * Holds the fixed table of hero skills and adds up the rewards of the skills that share a group or
 * a bonus type. The table feeds one shared catalogue, built on first use, which adds the
 * translated texts and keeps the reward source set by `SetSkillRewards`. The sums read the
 * constant table for matching and ask a reward source for each matching skill; the overloads
 * without a `rewards` argument use the catalogue's source. Texts stay as first translated until
 * `RefreshNames` is called.
 */
#include "data/HeroSkillTypes.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

// Lies outside the 0 to 255 of a `std::uint8_t` bonus type, so the comparison in `EquivalentSum`
// can never match it.
constexpr std::int32_t kNoBonus = -1;

// One skill's constant data. A row's index in `kRows` is the numeric value of its
// `HeroSkillTypes::Type`, because the sums cast the index to that type; moving or inserting a row
// would pair skills with the wrong rewards.
struct Row {
    std::uint8_t rank;
    std::uint8_t group;
    std::uint8_t kind;
    std::string_view nameTerm;
    std::string_view detailsTerm;
    std::int32_t bonus;  // kNoBonus: none
};

// clang-format off
constexpr std::array<Row, HeroSkillTypes::Count> kRows{{
    {0, 0, 99, "", "", kNoBonus},
    {1, 1, 0, "HeroSkillFoodProduction", "HeroSkillFoodProductionToolTip", 4},
    {1, 2, 1, "HeroSkillTroopAttack", "HeroSkillTroopAttackToolTip", 13},
    {1, 3, 0, "HeroSkillConstruction", "HeroSkillConstructionToolTip", 3},
    {1, 4, 0, "HeroSkillResearch", "HeroSkillResearchToolTip", 2},
    {1, 5, 0, "HeroSkillTroopTraining", "HeroSkillTroopTrainingToolTip", 1},
    {1, 6, 0, "HeroSkillWoodProduction", "HeroSkillWoodProductionToolTip", 7},
    {1, 7, 0, "HeroSkillStoneProduction", "HeroSkillStoneProductionToolTip", 5},
    {1, 8, 0, "HeroSkillIronProduction", "HeroSkillIronProductionToolTip", 6},
    {1, 9, 0, "HeroSkillSilverProduction", "HeroSkillSilverProductionToolTip", 12},
    {1, 10, 1, "HeroSkillRangedAttack", "HeroSkillRangedAttackToolTip", 16},
    {1, 11, 1, "HeroSkillSiegeAttack", "HeroSkillSiegeAttackToolTip", 17},
    {1, 12, 1, "HeroSkillCavalryAttack", "HeroSkillCavalryAttackToolTip", 18},
    {1, 13, 1, "HeroSkillInfantryAttack", "HeroSkillInfantryAttackToolTip", 19},
    {1, 14, 1, "HeroSkillGathering", "HeroSkillGatheringToolTip", 10},
    {1, 15, 99, "HeroSkillTrapBuilding", "HeroSkillTrapBuildingToolTip", 20},
    {1, 16, 1, "HeroSkillTroopHealth", "HeroSkillTroopHealthToolTip", 14},
    {1, 17, 1, "HeroSkillTroopDefense", "HeroSkillTroopDefenseToolTip", 15},
    {1, 18, 99, "HeroSkillTrapAttack", "HeroSkillTrapAttackToolTip", 21},
    {2, 1, 0, "HeroSkillFoodProduction2", "HeroSkillFoodProduction2ToolTip", 4},
    {2, 6, 0, "HeroSkillWoodProduction2", "HeroSkillWoodProduction2ToolTip", 7},
    {2, 8, 0, "HeroSkillIronProduction2", "HeroSkillIronProduction2ToolTip", 6},
    {2, 9, 0, "HeroSkillSilverProduction2", "HeroSkillSilverProduction2ToolTip", 12},
    {2, 7, 0, "HeroSkillStoneProduction2", "HeroSkillStoneProduction2ToolTip", 5},
    {2, 3, 0, "HeroSkillConstruction2", "HeroSkillConstruction2ToolTip", 3},
    {2, 4, 0, "HeroSkillResearch2", "HeroSkillResearch2ToolTip", 2},
    {2, 15, 99, "HeroSkillTrapBuilding2", "HeroSkillTrapBuilding2ToolTip", 20},
    {2, 18, 99, "HeroSkillTrapAttack2", "HeroSkillTrapAttack2ToolTip", 21},
    {2, 14, 1, "HeroSkillGathering2", "HeroSkillGathering2ToolTip", 10},
    {2, 13, 1, "HeroSkillInfantryAttack2", "HeroSkillInfantryAttack2ToolTip", 19},
    {2, 12, 1, "HeroSkillCavalryAttack2", "HeroSkillCavalryAttack2ToolTip", 18},
    {2, 10, 1, "HeroSkillRangedAttack2", "HeroSkillRangedAttack2ToolTip", 16},
    {2, 11, 1, "HeroSkillSiegeAttack2", "HeroSkillSiegeAttack2ToolTip", 17},
    {2, 5, 0, "HeroSkillTroopTraining2", "HeroSkillTroopTraining2ToolTip", 1},
    {2, 17, 1, "HeroSkillTroopDefense2", "HeroSkillTroopDefense2ToolTip", 15},
    {2, 16, 1, "HeroSkillTroopHealth2", "HeroSkillTroopHealth2ToolTip", 14},
    {3, 8, 0, "HeroSkillIronProduction3", "HeroSkillIronProduction3ToolTip", 6},
    {3, 1, 0, "HeroSkillFoodProduction3", "HeroSkillFoodProduction3ToolTip", 4},
    {3, 6, 0, "HeroSkillWoodProduction3", "HeroSkillWoodProduction3ToolTip", 7},
    {3, 7, 0, "HeroSkillStoneProduction3", "HeroSkillStoneProduction3ToolTip", 5},
    {3, 9, 0, "HeroSkillSilverProduction3", "HeroSkillSilverProduction3ToolTip", 12},
    {1, 19, 1, "HeroSkillInfantryDefense", "HeroSkillInfantryDefenseToolTip", 25},
    {1, 20, 1, "HeroSkillCavalryDefense", "HeroSkillCavalryDefenseToolTip", 24},
    {1, 21, 1, "HeroSkillRangedDefense", "HeroSkillRangedDefenseToolTip", 22},
    {1, 22, 0, "HeroSkillAllResources", "HeroSkillAllResourcesToolTip", 35},
    {1, 23, 1, "ResearchTroopLoad", "HeroSkillTroopLoadToolTip", 8},
    {2, 2, 1, "HeroSkillTroopAttack2", "HeroSkillTroopAttack2ToolTip", 13},
    {1, 24, 1, "HeroSkillMarchSpeed", "HeroSkillMarchSpeedToolTip", 9},
    {1, 25, 1, "HeroSkillMonsterMarchSpeed", "HeroSkillMonsterMarchSpeedToolTip", 31},
    {1, 26, 0, "HeroSkillResourceCapacity", "HeroSkillResourceCapacityToolTip", 36},
    {1, 27, 1, "ResearchTroopHealthDebuff", "HeroSkillTroopHealthDebuffToolTip", 33},
    {1, 28, 1, "HeroSkillTroopDefenseDebuff", "HeroSkillTroopDefenseDebuffToolTip", 32},
    {1, 29, 1, "HeroSkillTroopAttackDebuff", "HeroSkillTroopAttackDebuffToolTip", 34},
    {1, 30, 1, "HeroSkillInfantryHealth", "HeroSkillInfantryHealthToolTip", 37},
    {1, 31, 1, "HeroSkillCavalryHealth", "HeroSkillCavalryHealthToolTip", 38},
    {1, 32, 1, "HeroSkillRangedHealth", "HeroSkillRangedHealthToolTip", 39},
    {1, 33, 1, "HeroSkillRallyTroopAttack", "HeroSkillRallyTroopAttackTooltip", 40},
    {1, 34, 1, "HeroSkillRallyMarchSpeedDebuff", "HeroSkillRallyMarchSpeedDebuffTooltip", 41},
}};
// clang-format on

// The all-resources skill adds to each of the five resource productions.
constexpr auto kAllResources = HeroSkillTypes::Type::Resource_Production;

// The groups of the food, wood, stone, iron and silver rows. The all-resources row has group 22,
// which is not among them, so its reward is added once and not counted again as a member of the
// group.
bool IsProductionGroup(std::uint8_t group) {
    return group == 1 || group == 6 || group == 7 || group == 8 || group == 9;
}

// FoodProduction, StoneProduction, IronProduction, WoodProduction, SilverProduction.
bool IsProductionBonus(std::uint8_t bonusType) {
    // The same five resources as in `IsProductionGroup`, but by bonus type; the two numberings
    // differ (wood is group 6 and bonus 7), so a resource added to one list needs its own number
    // in the other.
    return bonusType == 4 || bonusType == 5 || bonusType == 6 || bonusType == 7 || bonusType == 12;
}

// An empty term, which only row 0 has, gives an empty text without a look-up; `Tooltip` does the
// same.
std::string Name(std::string_view term) {
    return term.empty() ? std::string() : ScriptLocalization::Translate(term);
}

std::string Tooltip(std::string_view term) {
    if (term.empty()) return {};
    return engine::LocalizationManager::Instance().GetTranslation(term, /*fixForRTL=*/true,
                                                                  /*maxLineLengthForRTL=*/40);
}

// The run-time side of the table: `rows` has the same indexes as `kRows`, and `rewards` stays
// unset until `SetSkillRewards`.
struct Catalogue {
    std::array<HeroSkillTypes::HeroSkillDetail, HeroSkillTypes::Count> rows;
    HeroSkillTypes::SkillRewards rewards;

    // The numbers are copied once here, since a language change affects only the texts. Row 0 has
    // no bonus, so its `BonusEquivalent` keeps its default instead of receiving -1.
    Catalogue() {
        for (std::size_t id = 0; id < rows.size(); ++id) {
            auto& row = rows[id];
            row.Rank = kRows[id].rank;
            row.Group = kRows[id].group;
            row.Kind = kRows[id].kind;
            if (kRows[id].bonus != kNoBonus) row.BonusEquivalent = kRows[id].bonus;
        }
        Translate();
    }

    // Replaces the texts in place. The rows keep their addresses, so pointers from `Find` stay
    // valid across a refresh, but the texts they lead to change.
    void Translate() {
        for (std::size_t id = 0; id < rows.size(); ++id) {
            rows[id].Name = Name(kRows[id].nameTerm);
            rows[id].Details = Tooltip(kRows[id].detailsTerm);
        }
    }
};

// Built by whichever call comes first, even `SetSkillRewards`, and that call also translates all
// texts. If the translations are loaded or switched later, `RefreshNames` is needed. The language
// makes the first construction thread-safe, but later reads and writes of the catalogue take no
// lock.
Catalogue& Skills() {
    static Catalogue catalogue;
    return catalogue;
}

// Without a reward source a skill counts as 0, so sums made before `SetSkillRewards` are 0 and an
// unset source is not called.
float Reward(const HeroSkillTypes::SkillRewards& rewards, HeroSkillTypes::Type skill) {
    return rewards ? rewards(skill) : 0.0f;
}

// Step 1 of the equivalent sums: every skill that names the bonus type. The empty row names none.
float EquivalentSum(std::uint8_t bonusType, const HeroSkillTypes::SkillRewards& rewards) {
    float sum = 0;
    for (std::size_t id = 1; id < HeroSkillTypes::Count; ++id)
        if (kRows[id].bonus == bonusType)
            sum += Reward(rewards, static_cast<HeroSkillTypes::Type>(id));
    return sum;
}

}  // namespace

// A view of the shared catalogue, not a copy: a later `RefreshNames` shows through it.
std::span<const HeroSkillTypes::HeroSkillDetail, HeroSkillTypes::Count>
HeroSkillTypes::HeroSkillDetails() {
    return Skills().rows;
}

// Null for a value outside 0 to `Count` - 1. Value 0 is inside the range and gives the empty row,
// not null.
const HeroSkillTypes::HeroSkillDetail* HeroSkillTypes::Find(Type skill) {
    const auto id = static_cast<std::int32_t>(skill);
    if (id < 0 || static_cast<std::size_t>(id) >= Count) return nullptr;
    return &Skills().rows[static_cast<std::size_t>(id)];
}

void HeroSkillTypes::RefreshNames() {
    Skills().Translate();
}

// Takes effect from the next sum that uses the stored source. Those sums hold a reference to it
// while they run, so the source must not call this method itself.
void HeroSkillTypes::SetSkillRewards(SkillRewards rewards) {
    Skills().rewards = std::move(rewards);
}

std::int32_t HeroSkillTypes::GetBonusValue(std::uint8_t group) {
    return GetBonusValue(group, Skills().rewards);
}

// Sums all ranks of a group, then adds the all-resources reward for a production group. For group
// 1 the matching rows are 1, 19 and 37: rewards of 5, 10 and 15 with an all-resources reward of
// 2.5 make 32.5, returned as 32.
std::int32_t HeroSkillTypes::GetBonusValue(std::uint8_t group, const SkillRewards& rewards) {
    float sum = 0;
    // Starts past the empty row, whose group is 0, so asking for group 0 matches nothing and gives
    // 0.
    for (std::size_t id = 1; id < Count; ++id)
        if (kRows[id].group == group) sum += Reward(rewards, static_cast<Type>(id));
    if (IsProductionGroup(group)) sum += Reward(rewards, kAllResources);
    // Rewards come from the configuration: a value beyond the integer range must not reach the
    // conversion, whose result would be undefined.
    if (std::isnan(sum)) return 0;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // As a float `kMax` rounds up to 2147483648, one more than the integer holds, so `>=` is
    // needed; the next float below, 2147483520, fits. NaN has to be returned earlier because it
    // would fail both comparisons.
    if (sum <= static_cast<float>(kMin)) return kMin;
    if (sum >= static_cast<float>(kMax)) return kMax;
    // The fraction is cut off towards zero: 32.5 becomes 32 and -2.7 becomes -2.
    return static_cast<std::int32_t>(sum);
}

float HeroSkillTypes::GetBonusEquivalentValue(std::uint8_t bonusType) {
    return GetBonusEquivalentValue(bonusType, Skills().rewards);
}

// The full value of a bonus type, as a float with no rounding or clamping. For bonus 4, rewards of
// 5, 10 and 15 and an all-resources reward of 2.5 give 32.5.
float HeroSkillTypes::GetBonusEquivalentValue(std::uint8_t bonusType, const SkillRewards& rewards) {
    auto sum = EquivalentSum(bonusType, rewards);
    if (IsProductionBonus(bonusType)) sum += Reward(rewards, kAllResources);
    return sum;
}

float HeroSkillTypes::GetDisplayBonusEquivalentValue(std::uint8_t bonusType) {
    return GetDisplayBonusEquivalentValue(bonusType, Skills().rewards);
}

// Leaves out the all-resources share that `GetBonusEquivalentValue` adds: the same rewards for
// bonus 4 give 30 here. For bonus types outside the five productions both methods give the same
// sum.
float HeroSkillTypes::GetDisplayBonusEquivalentValue(std::uint8_t bonusType,
                                                     const SkillRewards& rewards) {
    return EquivalentSum(bonusType, rewards);
}

}  // namespace zolt
