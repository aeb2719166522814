/*
 * Reads bonus percentages from a JSON object keyed by type number and turns them into speeds,
 * times, sizes and loads. The constructor fills values_, sorted by type, and the getters look
 * values up there, with 0 for a missing type. Many getters then add shares of the hero's skills,
 * equipment and supplies, read from Game::Instance() at each call, so a result can change while
 * this object stays the same. The static part holds tables of names, icons and categories for the
 * types.
 */
#include "core/Bonuses.h"

#include "core/Game.h"
#include "data/HeroSkillTypes.h"
#include "engine/ConvertJson.h"
#include "engine/RecordField.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroSuppliesState.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace zolt {

namespace {

using Atlas = BonusImageDetails::Atlas;
using Type = Bonuses::Type;

// Translation keys, indexed by the number of the bonus type, in the same order as kTypeNames in
// TypeName. A new type needs its entry at the matching place: a key left out in the middle shifts
// all later names by one and still compiles, with a blank at the end.
constexpr std::array<std::string_view, Bonuses::Count> kNameTerms{
    "",
    "ResearchTrainingSpeed",
    "ResearchSpeedBonus",
    "ResearchConstruction",
    "FoodProduction",
    "StoneProduction",
    "IronProduction",
    "WoodProduction",
    "ResearchTroopLoad",
    "ResearchMarchSpeed",
    "ResearchGathering",
    "ResearchGoldGathering",
    "SilverProduction",
    "HeroSkillTroopAttack",
    "HeroSkillTroopHealth",
    "HeroSkillTroopDefense",
    "HeroSkillRangedAttack",
    "HeroSkillSiegeAttack",
    "HeroSkillCavalryAttack",
    "HeroSkillInfantryAttack",
    "HeroSkillTrapBuilding",
    "HeroSkillTrapAttack",
    "HeroSkillRangedDefense",
    "ResearchSiegeDefense",
    "HeroSkillCavalryDefense",
    "HeroSkillInfantryDefense",
    "HeroSkillUpkeepReduction",
    "HeroSkillMarchSize",
    "HeroSkillTradeMarchSpeed",
    "antiscoutBoosterTitle",
    "ResearchGatheringMarchSpeed",
    "ResearchMonsterMarchSpeed",
    "ResearchTroopDefenseDebuff",
    "ResearchTroopHealthDebuff",
    "ResearchTroopAttackDebuff",
    "HeroSkillAllResources",
    "HeroSkillResourceCapacity",
    "HeroSkillInfantryHealth",
    "HeroSkillCavalryHealth",
    "HeroSkillRangedHealth",
    "HeroSkillRallyTroopAttack",
    "HeroSkillRallyMarchSpeedDebuff",
    "LordXpBonus",
    "ResearchSuppliesActiveTime",
    "ResearchCavalryHealthDebuff",
    "ResearchInfantryHealthDebuff",
    "ResearchRangedHealthDebuff",
};

// Icons by type number, in the order of the names above, but ending earlier, at index 43,
// SuppliesActiveTime. Entry 28, TradeMarchSpeed, is there with an empty sprite name, which is not
// the same as an id outside the table.
constexpr std::array<BonusImageDetails, Bonuses::ImageCount> kImages{{
    {Atlas::Game, ""},
    {Atlas::Game, "trainingSpeedBooster"},
    {Atlas::Game, "researchSpeedBooster"},
    {Atlas::Game, "constructionSpeedBooster"},
    {Atlas::Game, "foodProductionBooster"},
    {Atlas::Game, "stoneProductionBooster"},
    {Atlas::Game, "ironProductionBooster"},
    {Atlas::Game, "woodProductionBooster"},
    {Atlas::Research, "troopLoad"},
    {Atlas::Game, "marchSpeedBooster"},
    {Atlas::Game, "gatheringSpeedBooster"},
    {Atlas::Research, "goldSpeed"},
    {Atlas::Game, "silverProductionBooster"},
    {Atlas::Game, "troopAttackBooster"},
    {Atlas::Game, "troopHealthBooster"},
    {Atlas::Game, "troopDefenseBooster_special"},
    {Atlas::Research, "rangedAttack"},
    {Atlas::Research, "siegeAttack"},
    {Atlas::Research, "cavalryAttack"},
    {Atlas::Research, "infantryAttack"},
    {Atlas::Research, "trapBuilding"},
    {Atlas::Research, "trapAttack"},
    {Atlas::Research, "rangedDefense"},
    {Atlas::Research, "siegeDefense"},
    {Atlas::Research, "cavalryDefense"},
    {Atlas::Research, "infantryDefense"},
    {Atlas::Game, "upkeepReductionBooster"},
    {Atlas::Game, "marchSizeBooster"},
    {Atlas::Game, ""},
    {Atlas::Game, "antiscoutBooster"},
    {Atlas::Research, "gatheringMarchSpeed"},
    {Atlas::Research, "monsterMarchSpeed"},
    {Atlas::Research, "troopDefenseDebuff"},
    {Atlas::Research, "troopHealthDebuff"},
    {Atlas::Research, "troopAttackDebuff"},
    {Atlas::Research, "resourceProduction"},
    {Atlas::Research, "resourceCapacity"},
    {Atlas::Research, "infantryHealth"},
    {Atlas::Research, "cavalryHealth"},
    {Atlas::Research, "rangedHealth"},
    {Atlas::Research, "rallyTroopAttack"},
    {Atlas::Research, "rallyMarchSpeedDebuff"},
    {Atlas::Game, "lordXpBooster"},
    {Atlas::Research, "suppliesActiveTime"},
}};

std::array<std::string, Bonuses::Count>& NameTable() {
    // The table is filled on the first call and not at program start, so the translations are
    // looked up only when a name is first wanted. It is never freed, so references to it stay
    // valid to the end of the run.
    static std::array<std::string, Bonuses::Count>* names = [] {
        auto* table = new std::array<std::string, Bonuses::Count>();
        // Index 0 is the "None" type; it has no key and stays empty.
        for (std::size_t i = 1; i < Bonuses::Count; ++i)
            (*table)[i] = ScriptLocalization::Translate(kNameTerms[i]);
        return table;
    }();
    return *names;
}

// A key that is exactly the decimal text of a 32-bit number ("7", "-3"; not "07" or " 7").
bool ParseTypeKey(std::string_view key, std::int32_t& type) {
    if (key.empty()) return false;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
    // Fails on a number too large for 32 bits and on trailing characters, such as "7x".
    if (error != std::errc() || end != key.data() + key.size()) return false;
    // Leading zeros and "-0" are refused, while "0" alone passes because of the length test. Each
    // type number thus has a single accepted spelling.
    return !(key.size() > 1 && (key[0] == '0' || (key[0] == '-' && key[1] == '0')));
}

// Turns a percentage into a multiplier: 25 gives 1.25 and -100 gives 0. Below -100 the result is
// negative, so callers that divide by it first test that it is above zero.
float Factor(float percent) {
    return (percent + 100.0f) / 100.0f;
}

// Converts to a 32-bit integer without undefined behaviour: NaN becomes 0 and values out of range
// stop at the nearest limit. In between, the fraction is dropped, so 2.9 gives 2 and -2.9 gives
// -2.
std::int32_t Saturate(double value) {
    if (std::isnan(value)) return 0;
    // Both limits are exact in a double, which they would not be in a float: there the upper one
    // rounds up to 2147483648.
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
    if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);  // toward zero
}

std::int32_t CutTowardZero(float value) {
    return Saturate(static_cast<double>(value));
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The result is then held within the
// 32-bit range.
std::int32_t RoundToEven(double value) {
    if (std::isnan(value)) return 0;
    return Saturate(ConvertJson::RoundHalfEven(value));
}

// --- the hero's share

bool HeroCaptured() {
    const auto& handler = Game::Instance().HeroHandler;
    // With no handler or no hero the answer is false, so callers go on to add the shares, each of
    // which deals with missing data itself.
    return handler && handler->Hero && handler->Hero->Status == Hero::HeroStatus::Captured;
}

float SkillShare(std::int32_t type) {
    // The skill tables take an 8-bit id. Without this test the cast would wrap, and type 257 would
    // be read as type 1.
    if (type < 0 || type > 255) return 0;
    return HeroSkillTypes::GetBonusEquivalentValue(static_cast<std::uint8_t>(type));
}

float SkillDisplayShare(std::int32_t type) {
    if (type < 0 || type > 255) return 0;
    return HeroSkillTypes::GetDisplayBonusEquivalentValue(static_cast<std::uint8_t>(type));
}

// The whole skill group of one skill.
float SkillGroupShare(HeroSkillTypes::Type skill) {
    // Finds the skill's row only to learn its group, then takes the value of that group; an
    // unknown skill adds 0.
    const auto* row = HeroSkillTypes::Find(skill);
    return row ? static_cast<float>(HeroSkillTypes::GetBonusValue(row->Group)) : 0.0f;
}

float EquipmentShare(std::int32_t type) {
    const auto& equipment = Game::Instance().HeroCurrentEquipment;
    return equipment ? equipment->GetEquippedBonus(type) : 0.0f;
}

float SuppliesShare(std::int32_t type) {
    const auto& supplies = Game::Instance().HeroCurrentSupplies;
    return supplies ? supplies->GetEquippedBonus(type) : 0.0f;
}

constexpr std::int32_t Id(Type type) {
    return static_cast<std::int32_t>(type);
}

}  // namespace

Bonuses::Bonuses(engine::JsonPtr node) : bonusJson_(std::move(node)) {
    // A missing node or one that is not an object leaves values_ empty, so every lookup gives 0.
    if (!bonusJson_ || !bonusJson_->IsObject()) return;
    for (const engine::JsonMember& member : bonusJson_->Members()) {
        std::int32_t type = 0;
        // An entry with an unusable key or value is skipped and the others are still read.
        if (!ParseTypeKey(member.key, type)) continue;
        std::int32_t whole = 0;
        if (!ReadValue(&member.value, "bonus " + member.key, whole)) continue;
        // Two readings of the same JSON value are kept: one taken through a 32-bit integer, which
        // most getters use, and one as a float for FractionalValue.
        Value value{type, static_cast<float>(whole), ConvertJson::ToFloat(member.value)};
        // Each value goes in at its sorted place, which Find's binary search depends on.
        // upper_bound puts a repeated type after the earlier one, and Find returns the first, so
        // the first entry wins.
        values_.insert(
            std::upper_bound(values_.begin(), values_.end(), value,
                             [](const Value& a, const Value& b) { return a.type < b.type; }),
            value);
    }
}

const Bonuses::Value* Bonuses::Find(std::int32_t type) const {
    auto it = std::lower_bound(values_.begin(), values_.end(), type,
                               [](const Value& v, std::int32_t t) { return v.type < t; });
    // lower_bound gives the first entry not below the type, which may belong to a higher type, so
    // the type is compared again. The pointer leads into values_ and lasts only while that vector
    // is unchanged.
    return it != values_.end() && it->type == type ? &*it : nullptr;
}

float Bonuses::BaseValue(std::int32_t type) const {
    const Value* value = Find(type);
    return value ? value->whole : 0.0f;
}

float Bonuses::FractionalValue(std::int32_t type) const {
    const Value* value = Find(type);
    return value ? value->fraction : 0.0f;
}

// The general sum in percent: base, skill, equipment and supplies. With 10, 5, 3 and 2 it gives
// 20; for a captured hero, or without includeHero, it stays at the base of 10.
float Bonuses::GetBonusValue(Type type, bool includeHero) const {
    const std::int32_t t = Id(type);
    float value = BaseValue(t);
    if (!includeHero || HeroCaptured()) return value;
    value += SkillShare(t);
    value += EquipmentShare(t);
    value += SuppliesShare(t);
    return value;
}

float Bonuses::GetBonusDisplayValue(Type type, bool includeHero) const {
    const std::int32_t t = Id(type);
    float value = BaseValue(t);
    if (!includeHero || HeroCaptured()) return value;
    // The only difference from GetBonusValue is the skill share, which is taken in its display
    // form. A new share added to one of the two methods most likely belongs in the other as well.
    value += SkillDisplayShare(t);
    value += EquipmentShare(t);
    value += SuppliesShare(t);
    return value;
}

float Bonuses::GetBonusMarchSize(bool includeHero) const {
    const std::int32_t t = Id(Type::MarchSize);
    float value = BaseValue(t);
    // For march size only equipment is added to the base; skills, supplies and the hero's capture
    // play no part.
    if (includeHero) value += EquipmentShare(t);
    return value;
}

float Bonuses::GetRealMarchSize(std::uint32_t originalMarchSize, bool includeHero) const {
    const float size =
        Factor(GetBonusMarchSize(includeHero)) * static_cast<float>(originalMarchSize);
    // The negated test also catches NaN, for which every comparison is false.
    if (!(size > 0.0f)) return 0.0f;  // NaN too
    // 4294967296 is 2 to the 32nd, the first value that no longer fits; converting it to an
    // unsigned 32-bit integer would be undefined.
    if (size >= 4294967296.0f) return static_cast<float>(std::numeric_limits<std::uint32_t>::max());
    // Going through an integer cuts the fraction: 1001 with a bonus of 25 is 1251.25 and gives
    // 1251. The result is still a float, exact for whole numbers up to 16777216.
    return static_cast<float>(static_cast<std::uint32_t>(size));
}

float Bonuses::GetBonusTrainingSpeed() const {
    const std::int32_t t = Id(Type::TroopTraining);
    float value = BaseValue(t);
    if (HeroCaptured()) return value;
    // The skill part is the value of the whole training skill group and not the share of this one
    // type, as it is in GetBonusValue. Supplies are not counted. The research and construction
    // getters below follow the same pattern.
    value += SkillGroupShare(HeroSkillTypes::Type::Troop_Training_1);
    value += EquipmentShare(t);
    return value;
}

float Bonuses::GetBonusResearchSpeed() const {
    const std::int32_t t = Id(Type::Research);
    float value = BaseValue(t);
    if (HeroCaptured()) return value;
    value += SkillGroupShare(HeroSkillTypes::Type::Research_1);
    value += EquipmentShare(t);
    return value;
}

float Bonuses::GetBonusConstructionSpeed() const {
    const std::int32_t t = Id(Type::Construction);
    float value = BaseValue(t);
    if (HeroCaptured()) return value;
    value += SkillGroupShare(HeroSkillTypes::Type::Construction_1);
    value += EquipmentShare(t);
    return value;
}

std::int32_t Bonuses::GetTrainingRealTime(std::int32_t originalTime) const {
    const float factor = Factor(GetBonusTrainingSpeed());
    // A total of -100 percent or less would mean dividing by zero or a negative time, so the time
    // is returned unchanged; NaN ends here too.
    if (!(factor > 0.0f)) return originalTime;
    // The fraction is dropped: 100 with a bonus of 50 is 66.67 and gives 66.
    return CutTowardZero(static_cast<float>(originalTime) / factor);
}

std::int32_t Bonuses::GetResearchRealTime(std::int32_t originalTime) const {
    const float factor = Factor(GetBonusResearchSpeed());
    if (!(factor > 0.0f)) return originalTime;
    return CutTowardZero(static_cast<float>(originalTime) / factor);
}

std::int32_t Bonuses::GetConstructionRealTime(std::int32_t originalTime) const {
    const float factor = Factor(GetBonusConstructionSpeed());
    if (!(factor > 0.0f)) return originalTime;
    const float time = static_cast<float>(originalTime) / factor;
    // Construction rounds where training and research cut: 100 with a bonus of 50 gives 67 here,
    // not 66.
    return RoundToEven(static_cast<double>(time));
}

std::int32_t Bonuses::GetNewConstructionRealTime(std::int32_t originalTime) const {
    // The same formula as GetConstructionRealTime, but worked out in double. A float holds whole
    // numbers exactly only up to 16777216, so the two methods can differ for long times.
    const double factor = static_cast<double>(GetBonusConstructionSpeed()) / 100.0 + 1.0;
    if (!(factor > 0.0)) return originalTime;
    return RoundToEven(static_cast<double>(originalTime) / factor);
}

float Bonuses::GetBonusTroopLoad(bool includeHero) const {
    const std::int32_t t = Id(Type::TroopLoad);
    float value = BaseValue(t);
    if (!includeHero) return value;
    // The whole troop load skill group counts here, and a captured hero's shares are not left out.
    value += SkillGroupShare(HeroSkillTypes::Type::Troop_Load);
    value += EquipmentShare(t);
    return value;
}

std::int32_t Bonuses::GetRealTroopLoad(std::int32_t originalTroopLoad, bool includeHero) const {
    // The result is cut: 50 with a bonus of 25 is 62.5 and gives 62.
    return CutTowardZero(Factor(GetBonusTroopLoad(includeHero)) *
                         static_cast<float>(originalTroopLoad));
}

std::int32_t Bonuses::GetRealTroopFromLoad(std::int32_t load, float originalTroopLoad,
                                           bool includeHero) const {
    // The load of one troop keeps its fraction here, unlike in GetRealTroopLoad. A load of 1010 at
    // 62.5 each is 16.16 and gives 16.
    const float perTroop = Factor(GetBonusTroopLoad(includeHero)) * originalTroopLoad;
    // A troop that carries nothing, or a NaN, gives 0 and avoids the division.
    if (!(perTroop > 0.0f)) return 0;
    return CutTowardZero(static_cast<float>(load) / perTroop);
}

// Adds the bonus of the kind of march to the general march speed bonus and applies the sum once:
// 10 and 20 percent make a factor of 1.3, not 1.1 times 1.2.
float Bonuses::GetMarchRealSpeed(float originalSpeed, bool includeHero,
                                 March::Type marchType) const {
    float typeBonus = 0;
    switch (marchType) {
        // These three kinds of march all take the monster march bonus.
        case March::Type::RallyFortStart:
        case March::Type::ReturningAttack:
        case March::Type::AttackMonster:
            typeBonus = GetBonusValue(Type::MonsterMarchSpeed, includeHero);
            break;
        case March::Type::Trade:
        case March::Type::ReturningTrade:
            // The trade bonus asks for the hero's shares whatever includeHero says; the general
            // bonus added below still follows the parameter.
            typeBonus = GetBonusValue(Type::TradeMarchSpeed, true);
            break;
        case March::Type::Gather:
            typeBonus = GetBonusValue(Type::GatheringMarchSpeed, includeHero);
            break;
        default:
            break;
    }
    const float percent = typeBonus + GetBonusValue(Type::MarchSpeed, includeHero);
    return Factor(percent) * originalSpeed;
}

float Bonuses::GetBonusGatheringSpeed(bool includeHero) const {
    const std::int32_t t = Id(Type::Gathering);
    // This getter starts from the fractional reading, so a base of 12.5 percent counts as 12.5. Of
    // the hero's shares only equipment is added.
    float value = FractionalValue(t);
    if (includeHero) value += EquipmentShare(t);
    return value;
}

std::int32_t Bonuses::GetGatheringRealTime(float originalTime, bool includeHero) const {
    return CutTowardZero(Factor(GetBonusGatheringSpeed(includeHero)) * originalTime);
}

float Bonuses::GetBonusTradeMarchSpeed(bool includeHero) const {
    // Not the same sum as GetBonusValue for this type, which GetMarchRealSpeed uses: the skill
    // share is left out and capture is not checked.
    const std::int32_t t = Id(Type::TradeMarchSpeed);
    float value = BaseValue(t);
    if (!includeHero) return value;
    value += EquipmentShare(t);
    value += SuppliesShare(t);
    return value;
}

float Bonuses::GetSuppliesActiveTimeBonus() const {
    // Returned as a fraction and not in percent, so 50 gives 0.5; no share of the hero is added.
    return BaseValue(Id(Type::SuppliesActiveTime)) / 100.0f;
}

std::string_view Bonuses::TypeName(std::int32_t id) {
    // The names are fixed text and are not translated. Being static, they outlive the call, so the
    // returned view stays valid; an id out of range gives an empty view.
    static constexpr std::array<std::string_view, Count> kTypeNames{
        "None",
        "TroopTraining",
        "Research",
        "Construction",
        "FoodProduction",
        "StoneProduction",
        "IronProduction",
        "WoodProduction",
        "TroopLoad",
        "MarchSpeed",
        "Gathering",
        "GoldGatheringSpeed",
        "SilverProduction",
        "TroopAttack",
        "TroopHealth",
        "TroopDefense",
        "RangedAttack",
        "SiegeAttack",
        "CavalryAttack",
        "InfantryAttack",
        "TrapBuilding",
        "TrapAttack",
        "RangedDefense",
        "SiegeDefense",
        "CavalryDefense",
        "InfantryDefense",
        "UpkeepReduction",
        "MarchSize",
        "TradeMarchSpeed",
        "Antiscout",
        "GatheringMarchSpeed",
        "MonsterMarchSpeed",
        "TroopDefenseDebuff",
        "TroopHealthDebuff",
        "TroopAttackDebuff",
        "ResourceProduction",
        "ResourceCapacity",
        "InfantryHealth",
        "CavalryHealth",
        "RangedHealth",
        "RallyTroopAttack",
        "RallyMarchSpeedDebuff",
        "MoreLordXp",
        "SuppliesActiveTime",
        "CavalryHealthDebuff",
        "InfantryHealthDebuff",
        "RangedHealthDebuff",
    };
    if (id < 0 || id >= static_cast<std::int32_t>(Count)) return {};
    return kTypeNames[static_cast<std::size_t>(id)];
}

std::string Bonuses::GetBonusLocalizedName(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= Count) return {};
    // Returns a copy, which keeps its text when RefreshBonusesNames runs later. The reference from
    // Names shows the new text instead.
    return Names()[static_cast<std::size_t>(id)];
}

const BonusImageDetails* Bonuses::GetBonusImageDetails(std::int32_t id) {
    // Null means the id has no entry; a pointer to an entry with an empty imageName is also
    // possible, so callers have to allow for both.
    if (id < 0 || static_cast<std::size_t>(id) >= ImageCount) return nullptr;
    return &kImages[static_cast<std::size_t>(id)];
}

const std::array<std::string, Bonuses::Count>& Bonuses::Names() {
    return NameTable();
}

// Translates every name again in place, for use after a change of language, as NameTable itself
// translates only once. Strings are overwritten while others may hold references from Names, so no
// other thread may be reading them at that time.
void Bonuses::RefreshBonusesNames() {
    auto& names = NameTable();
    names[0].clear();
    for (std::size_t i = 1; i < Count; ++i) names[i] = ScriptLocalization::Translate(kNameTerms[i]);
}

std::span<const BonusImageDetails, Bonuses::ImageCount> Bonuses::bonusImageDetails() {
    return kImages;
}

// Groups the types under fixed keys, in a set order within each list. None, TrapBuilding,
// TrapAttack and Antiscout are in no list, and no type appears twice. Like the name table, the
// lists are built on first use and never freed, so the reference stays valid.
const Bonuses::CategoryList& Bonuses::Categories() {
    static const CategoryList* categories = new CategoryList{
        {"EconomySpeed", {Type::Construction, Type::Research, Type::TroopTraining}},
        {"EconomyResources",
         {Type::UpkeepReduction, Type::FoodProduction, Type::SilverProduction, Type::IronProduction,
          Type::StoneProduction, Type::WoodProduction, Type::ResourceProduction,
          Type::ResourceCapacity}},
        {"TroopsMilitary",
         {Type::MarchSpeed,           Type::MarchSize,          Type::TroopAttack,
          Type::TroopHealth,          Type::TroopDefense,       Type::TroopDefenseDebuff,
          Type::TroopHealthDebuff,    Type::TroopAttackDebuff,  Type::CavalryHealthDebuff,
          Type::InfantryHealthDebuff, Type::RangedHealthDebuff, Type::InfantryAttack,
          Type::InfantryDefense,      Type::InfantryHealth,     Type::CavalryAttack,
          Type::CavalryDefense,       Type::CavalryHealth,      Type::RangedAttack,
          Type::RangedDefense,        Type::RangedHealth,       Type::SiegeAttack,
          Type::SiegeDefense,         Type::RallyTroopAttack,   Type::RallyMarchSpeedDebuff}},
        {"TroopsResources",
         {Type::TroopLoad, Type::Gathering, Type::GoldGatheringSpeed, Type::GatheringMarchSpeed,
          Type::MonsterMarchSpeed, Type::TradeMarchSpeed}},
        {"Lord", {Type::MoreLordXp, Type::SuppliesActiveTime}},
    };
    return *categories;
}

}  // namespace zolt
