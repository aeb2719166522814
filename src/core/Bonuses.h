// `Bonuses`: the player's bonus table, one percentage per bonus type as the bonuses push sends it
// ({"<type>": percent}), and the rules that turn base times, loads, march sizes and speeds into
// the real ones that windows show and requests preview.
//
// A record never changes: each push replaces `Game.Bonuses` with a new one. It keeps the push's
// node (`bonusJson`) and reads every value once, when it is built: the integer reading (rounded
// half to even, out of range clamped with one log line) for every rule, the fractional reading
// for the gathering speed. A missing or unreadable key reads 0; the record made with no node
// (the model's first) reads 0 everywhere.
//
// The hero's share (skill rewards, worn equipment, supplies on a slot) is read from the model
// root when a getter runs: `Game.HeroHandler`'s hero and skill table (through the hero skill
// catalogue), `Game.HeroCurrentEquipment` and `Game.HeroCurrentSupplies` (either may be absent:
// its share is 0). Which getters add it, and whether a captured hero cancels it, follows each
// getter's own rule below. Arithmetic is single precision; percentages apply as (p + 100) / 100.
// A speed factor that is not above 0 (a bonus of -100 % or below, which the server never sends)
// leaves a time unchanged rather than dividing by it, and every float-to-integer result
// saturates to its type (NaN reads 0).
//
// The three class tables (names, icons, categories) are built on first use and live for the
// whole run. The getters read the model and the names read the localization package: main
// thread only, like the model; a record itself may be built on any thread.
#pragma once

#include "core/BonusImageDetails.h"
#include "engine/Json.h"
#include "marches/March.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class Bonuses {
public:
    enum class Type : std::int32_t {
        None = 0,
        TroopTraining = 1,
        Research = 2,
        Construction = 3,
        FoodProduction = 4,
        StoneProduction = 5,
        IronProduction = 6,
        WoodProduction = 7,
        TroopLoad = 8,
        MarchSpeed = 9,
        Gathering = 10,
        GoldGatheringSpeed = 11,
        SilverProduction = 12,
        TroopAttack = 13,
        TroopHealth = 14,
        TroopDefense = 15,
        RangedAttack = 16,
        SiegeAttack = 17,
        CavalryAttack = 18,
        InfantryAttack = 19,
        TrapBuilding = 20,
        TrapAttack = 21,
        RangedDefense = 22,
        SiegeDefense = 23,
        CavalryDefense = 24,
        InfantryDefense = 25,
        UpkeepReduction = 26,
        MarchSize = 27,
        TradeMarchSpeed = 28,
        Antiscout = 29,
        GatheringMarchSpeed = 30,
        MonsterMarchSpeed = 31,
        TroopDefenseDebuff = 32,
        TroopHealthDebuff = 33,
        TroopAttackDebuff = 34,
        ResourceProduction = 35,
        ResourceCapacity = 36,
        InfantryHealth = 37,
        CavalryHealth = 38,
        RangedHealth = 39,
        RallyTroopAttack = 40,
        RallyMarchSpeedDebuff = 41,
        MoreLordXp = 42,
        SuppliesActiveTime = 43,
        CavalryHealthDebuff = 44,
        InfantryHealthDebuff = 45,
        RangedHealthDebuff = 46,
    };

    static constexpr std::size_t Count = 47;       // types 0 to 46
    static constexpr std::size_t ImageCount = 44;  // types 0 to 43 have an icon

    // The buffs window's categories in display order, each with its types in order.
    using CategoryList = std::vector<std::pair<std::string, std::vector<Type>>>;

    // No table: every base value 0.
    Bonuses() = default;
    // The bonuses push's message (a node of a shared document). Null, or anything but an
    // object, reads as no table.
    explicit Bonuses(engine::JsonPtr node);

    // The push's node as received; null for the model's first record.
    const engine::JsonPtr& bonusJson() const { return bonusJson_; }

    // Base, then with `includeHero` and the hero not captured: the skills' share of the type,
    // the worn equipment's, the supplies'.
    float GetBonusValue(Type type, bool includeHero) const;
    // The same with the skills' display share (no all-resources skill on the productions).
    float GetBonusDisplayValue(Type type, bool includeHero) const;

    // Base 27, plus the equipment's share with `includeHero`; the capture is not consulted.
    float GetBonusMarchSize(bool includeHero) const;
    // (p + 100) / 100 x n, cut toward zero to a whole unsigned number.
    float GetRealMarchSize(std::uint32_t originalMarchSize, bool includeHero) const;

    // Base 1, 2 and 3, always with the skill group's and the equipment's share unless the hero
    // is captured.
    float GetBonusTrainingSpeed() const;
    float GetBonusResearchSpeed() const;
    float GetBonusConstructionSpeed() const;
    // t0 / ((p + 100) / 100), cut toward zero.
    std::int32_t GetTrainingRealTime(std::int32_t originalTime) const;
    std::int32_t GetResearchRealTime(std::int32_t originalTime) const;
    // t0 / ((p + 100) / 100), rounded to the nearest, ties to even.
    std::int32_t GetConstructionRealTime(std::int32_t originalTime) const;
    // t0 / (p / 100 + 1) in double precision, rounded to the nearest, ties to even (the instant
    // build's price).
    std::int32_t GetNewConstructionRealTime(std::int32_t originalTime) const;

    // Base 8, plus the troop-load skill group's and the equipment's share with `includeHero`;
    // the capture is not consulted.
    float GetBonusTroopLoad(bool includeHero) const;
    // (p + 100) / 100 x l0, cut toward zero.
    std::int32_t GetRealTroopLoad(std::int32_t originalTroopLoad, bool includeHero) const;
    // How many troops of load l0 carry `load`: load / ((p + 100) / 100 x l0), cut toward zero;
    // 0 when a troop carries nothing.
    std::int32_t GetRealTroopFromLoad(std::int32_t load, float originalTroopLoad,
                                      bool includeHero) const;

    // ((m + march speed) + 100) / 100 x speed, m the march type's own speed bonus: monster march
    // speed for RallyFortStart, ReturningAttack and AttackMonster; trade march speed, the hero
    // always included, for Trade and ReturningTrade; gathering march speed for Gather; 0 else.
    float GetMarchRealSpeed(float originalSpeed, bool includeHero, March::Type marchType) const;

    // Base 10 read with its fraction, plus the equipment's share with `includeHero`; the
    // capture is not consulted.
    float GetBonusGatheringSpeed(bool includeHero) const;
    // (p + 100) / 100 x t0, cut toward zero (a product, not a quotient).
    std::int32_t GetGatheringRealTime(float originalTime, bool includeHero) const;

    // Base 28, plus the equipment's and the supplies' share with `includeHero`; the capture is
    // not consulted.
    float GetBonusTradeMarchSpeed(bool includeHero) const;
    // Base 43 / 100; no hero share.
    float GetSuppliesActiveTimeBonus() const;

    // The base value of any type: the integer reading of its key, 0 when absent.
    float BaseValue(std::int32_t type) const;

    // --- class tables
    // The number taken as a type, unchanged.
    static Type GetBonusType(std::int32_t id) { return static_cast<Type>(id); }
    // `Names()[id]`; the empty text outside 0 to 46.
    static std::string GetBonusLocalizedName(std::int32_t id);
    // The type's own name ("Construction" for 3), which composed terms follow; the empty text
    // outside 0 to 46.
    static std::string_view TypeName(std::int32_t id);
    // The icon of types 0 to 43; null for any other number.
    static const BonusImageDetails* GetBonusImageDetails(std::int32_t id);
    // The localized names by type, index 0 the empty text; built on first use.
    static const std::array<std::string, Count>& Names();
    // Rebuilds `Names` in the current language (the language switch calls it).
    static void RefreshBonusesNames();
    static std::span<const BonusImageDetails, ImageCount> bonusImageDetails();
    static const CategoryList& Categories();

private:
    struct Value {
        std::int32_t type;
        float whole;     // the integer reading
        float fraction;  // the reading with its fraction
    };
    const Value* Find(std::int32_t type) const;
    float FractionalValue(std::int32_t type) const;

    engine::JsonPtr bonusJson_;
    std::vector<Value> values_;  // sorted by type
};

}  // namespace zolt
