// The research catalogue: the seventy researches by the numeric id that the server, the
// configuration's research table and every request use, with their enumerator names, string ids
// and localized names and details.
//
// The enumerator names are data: a research's category is the word before the first underscore
// ("Military_Scout" is a Military research), quests name a research by the word after it, and the
// analytics hooks report the whole name. The string id is the research's icon in the research
// atlas and its analytics label; several researches share one ("equipmentSlot" is 39, 47, 52
// and 59), so it names a research only where no short name does.
//
// Tables are indexed by the id, 71 entries, entry 0 the empty text; built the first time any
// member is used, with the texts of the language current then, and kept for the whole run. The
// language switch calls `RefreshNames` and `RefreshDescription`, which replace the texts in
// place (`stringId` never changes). Main thread only: the texts come from the localization
// package, and there is no lock. `GetResearchType` is one hashed look-up after the first use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class ResearchTypes {
public:
    enum class Category : std::int32_t {
        None = 0,
        Economy = 1,
        Military = 2,
        Combat = 3,
        Supply = 4
    };

    enum class Type : std::int32_t {
        None = 0,
        Economy_Construction = 1,
        Economy_StoneProduction = 2,
        Economy_FoodProduction = 3,
        Economy_IronProduction = 4,
        Economy_TroopLoad = 5,
        Economy_WoodProduction = 6,
        Economy_MarchSpeed = 7,
        Economy_Gathering = 8,
        Economy_GoldGathering = 9,
        Military_Scout = 10,
        Military_TrainingSpeed = 11,
        Military_InfantryAttack = 12,
        Military_RangedAttack = 13,
        Military_CavalryAttack = 14,
        Military_InfantryDefense = 15,
        Military_RangedDefense = 16,
        Military_CavalryDefense = 17,
        Military_Pikemen = 18,
        Military_Longbowmen = 19,
        Military_HeavyCavalry = 20,
        Military_Ballista = 21,
        Military_SiegeAttack = 22,
        Military_SiegeDefense = 23,
        Military_ArmoredSwordsmen = 24,
        Military_Crossbowmen = 25,
        Military_Templars = 26,
        Military_Catapult = 27,
        Military_TroopHealth = 28,
        Military_TroopDefense = 29,
        Military_RoyalGuard = 30,
        Military_Musketeers = 31,
        Military_WarElephants = 32,
        Military_Trebuchet = 33,
        Combat_AdvancedVault = 34,
        Combat_GatheringMarchSpeed = 35,
        Combat_MonsterMarchSpeed = 36,
        Combat_TroopAttack = 37,
        Combat_MarchSlot = 38,
        Combat_EquipmentSlot = 39,
        Combat_EquipmentSkillPreset = 40,
        Combat_MarchPreset = 41,
        Combat_TroopDefenseDebuff = 42,
        Combat_TroopHealthDebuff = 43,
        Combat_TroopAttackDebuff = 44,
        Combat_WonderRallyCapacity = 45,
        Combat_AttackRallyCapacity = 46,
        Supply_UnlockSupplySlot = 47,
        Supply_SuppliesActiveTime = 48,
        Supply_TroopAttack2 = 49,
        Supply_TroopDefense2 = 50,
        Supply_TroopHealth2 = 51,
        Supply_EquipmentSlot2 = 52,
        Supply_GatheringMarchSpeed2 = 53,
        Supply_MonsterMarchSpeed2 = 54,
        Supply_RallyMarchSpeedDebuff2 = 55,
        Supply_TroopAttackDebuff2 = 56,
        Supply_TroopHealthDebuff2 = 57,
        Supply_TroopDefenseDebuff2 = 58,
        Supply_UnlockSupplySlot2 = 59,
        Supply_SuppliesActiveTime2 = 60,
        Military_CavalryHealth = 61,
        Military_CavalryHealthDebuff = 62,
        Military_CavalryTier5 = 63,
        Military_InfantryHealth = 64,
        Military_InfantryHealthDebuff = 65,
        Military_InfantryTier5 = 66,
        Military_RangedHealth = 67,
        Military_RangedHealthDebuff = 68,
        Military_RangedTier5 = 69,
        Military_SiegeTier5 = 70,
    };

    static constexpr std::size_t Count = 71;
    using Table = std::array<std::string, Count>;

    // Read by index, with an id from 0 to 70 (an id from outside goes through the checked reads
    // below).
    static const Table& stringId();
    static const Table& names();    // term accessors, with the right-to-left fix
    static const Table& details();  // the names term + "Details" (research 55: its own term)

    // The same entries for any value: the empty text for one that is not a research id.
    static const std::string& StringId(Type type);
    static const std::string& Name(Type type);
    static const std::string& Details(Type type);

    // The research a text key names, without regard to case: first the word after the first
    // underscore of the enumerator names, in id order ("equipmentSlot" is 39, "SCOUTING" 10 through
    // the string ids), then the string ids; None (0) when nothing matches, the empty key included.
    static Type GetResearchType(std::string_view key);
    // The category named by the word before the first underscore; None for 0 and for a value that
    // is not a research id.
    static Category GetCategory(Type type);
    // That word as text ("Military" for research 61; "None" for 0); for a value that is not a
    // research id, its decimal text whole.
    static std::string GetCategoryString(Type type);
    // The enumerator name ("Military_Scout"); the decimal text for a value that is not one.
    static std::string GetTypeName(Type type);
    static std::string_view GetCategoryName(Category category);  // "Economy"; "" when none

    static void RefreshNames();
    static void RefreshDescription();
};

}  // namespace zolt
