/*
 * Describes each research by its position in one constant table and derives the rest from it:
 * string ids, localized names and details, category, and a case-blind search by key. A single
 * catalogue, built on first use, holds the derived texts and the search map. The two refresh
 * methods translate names or details again in place, while string ids and the map stay as built.
 * Nothing here locks, so a refresh must not run while another thread reads the texts.
 */
#include "data/ResearchTypes.h"

#include <algorithm>
#include <unordered_map>

#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

// A row's index is the numeric value of its research, because ids are cast straight to indexes;
// inserting or moving a row renumbers everything after it. A forgotten row is no compile error,
// since std::array fills its tail with empty rows. The views point at string literals and so stay
// valid for the whole run.
struct Row {
    // The part before the first '_' decides the category and the part after it becomes a search
    // key, so renaming a row changes both.
    std::string_view name;      // the enumerator name
    std::string_view stringId;  // icon and analytics label
    // Localization term of the name; the details term is built from it by appending "Details".
    std::string_view nameTerm;
};

// clang-format off
constexpr std::array<Row, ResearchTypes::Count> kRows{{
    {"None", "", ""},
    {"Economy_Construction", "constructionSpeed", "ResearchConstruction"},
    {"Economy_StoneProduction", "stoneProduction", "ResearchStoneProduction"},
    {"Economy_FoodProduction", "foodProduction", "ResearchFoodProduction"},
    {"Economy_IronProduction", "ironProduction", "ResearchIronProduction"},
    {"Economy_TroopLoad", "troopLoad", "ResearchTroopLoad"},
    {"Economy_WoodProduction", "woodProduction", "ResearchWoodProduction"},
    {"Economy_MarchSpeed", "marchSpeed", "ResearchMarchSpeed"},
    {"Economy_Gathering", "gatheringSpeed", "ResearchGathering"},
    {"Economy_GoldGathering", "goldSpeed", "ResearchGoldGathering"},
    {"Military_Scout", "scouting", "ResearchScouting"},
    {"Military_TrainingSpeed", "troopTraining", "ResearchTrainingSpeed"},
    {"Military_InfantryAttack", "infantryAttack", "ResearchInfantryAttack"},
    {"Military_RangedAttack", "rangedAttack", "ResearchRangedAttack"},
    {"Military_CavalryAttack", "cavalryAttack", "ResearchCavalryAttack"},
    {"Military_InfantryDefense", "infantryDefense", "ResearchInfantryDefense"},
    {"Military_RangedDefense", "rangedDefense", "ResearchRangedDefense"},
    {"Military_CavalryDefense", "cavalryDefense", "ResearchCavalryDefense"},
    {"Military_Pikemen", "pikemen", "ResearchPikemen"},
    {"Military_Longbowmen", "longbowmen", "ResearchLongbowmen"},
    {"Military_HeavyCavalry", "heavyCavalry", "ResearchHeavyCavalry"},
    {"Military_Ballista", "ballista", "ResearchBallista"},
    {"Military_SiegeAttack", "siegeAttack", "ResearchSiegeAttack"},
    {"Military_SiegeDefense", "siegeDefense", "ResearchSiegeDefense"},
    {"Military_ArmoredSwordsmen", "armoredSwordsmen", "ResearchArmoredSwordsmen"},
    {"Military_Crossbowmen", "crossbowmen", "ResearchCrossbowmen"},
    {"Military_Templars", "templars", "ResearchTemplars"},
    {"Military_Catapult", "catapult", "ResearchCatapult"},
    {"Military_TroopHealth", "troopHealth", "ResearchTroopHealth"},
    {"Military_TroopDefense", "troopDefense", "ResearchTroopDefense"},
    {"Military_RoyalGuard", "royalGuard", "ResearchRoyalGuard"},
    {"Military_Musketeers", "musketeers", "ResearchMusketeers"},
    {"Military_WarElephants", "warElephants", "ResearchWarElephants"},
    {"Military_Trebuchet", "trebuchet", "ResearchTrebuchet"},
    {"Combat_AdvancedVault", "advancedVault", "ResearchAdvancedVault"},
    {"Combat_GatheringMarchSpeed", "gatheringMarchSpeed", "ResearchGatheringMarchSpeed"},
    {"Combat_MonsterMarchSpeed", "monsterMarchSpeed", "ResearchMonsterMarchSpeed"},
    {"Combat_TroopAttack", "troopAttack", "ResearchTroopAttack"},
    {"Combat_MarchSlot", "marchSlot", "ResearchMarchSlot"},
    {"Combat_EquipmentSlot", "equipmentSlot", "ResearchEquipmentSlot"},
    {"Combat_EquipmentSkillPreset", "equipmentSkillPreset", "ResearchEquipmentSkillPreset"},
    {"Combat_MarchPreset", "marchPreset", "ResearchMarchPreset"},
    {"Combat_TroopDefenseDebuff", "troopDefenseDebuff", "ResearchTroopDefenseDebuff"},
    {"Combat_TroopHealthDebuff", "troopHealthDebuff", "ResearchTroopHealthDebuff"},
    {"Combat_TroopAttackDebuff", "troopAttackDebuff", "ResearchTroopAttackDebuff"},
    {"Combat_WonderRallyCapacity", "wonderRallyCapacity", "ResearchWonderRallyCapacity"},
    {"Combat_AttackRallyCapacity", "attackRallyCapacity", "ResearchAttackRallyCapacity"},
    {"Supply_UnlockSupplySlot", "equipmentSlot", "ResearchSuppliesSlot1"},
    {"Supply_SuppliesActiveTime", "suppliesActiveTime", "ResearchSuppliesActiveTime"},
    {"Supply_TroopAttack2", "troopAttack", "ResearchTroopAttack"},
    {"Supply_TroopDefense2", "troopDefense", "ResearchTroopDefense"},
    {"Supply_TroopHealth2", "troopHealth", "ResearchTroopHealth"},
    {"Supply_EquipmentSlot2", "equipmentSlot", "ResearchEquipmentSlot2"},
    {"Supply_GatheringMarchSpeed2", "gatheringMarchSpeed", "ResearchGatheringMarchSpeed"},
    {"Supply_MonsterMarchSpeed2", "monsterMarchSpeed", "ResearchMonsterMarchSpeed"},
    {"Supply_RallyMarchSpeedDebuff2", "rallyMarchSpeedDebuff", "HeroSkillRallyMarchSpeedDebuff"},
    {"Supply_TroopAttackDebuff2", "troopAttackDebuff", "ResearchTroopAttackDebuff"},
    {"Supply_TroopHealthDebuff2", "troopHealthDebuff", "ResearchTroopHealthDebuff"},
    {"Supply_TroopDefenseDebuff2", "troopDefenseDebuff", "ResearchTroopDefenseDebuff"},
    {"Supply_UnlockSupplySlot2", "equipmentSlot", "ResearchSuppliesSlot2"},
    {"Supply_SuppliesActiveTime2", "suppliesActiveTime", "ResearchSuppliesActiveTime2"},
    {"Military_CavalryHealth", "cavalryHealth", "ResearchCavalryHealth"},
    {"Military_CavalryHealthDebuff", "cavalryHealthDebuff", "ResearchCavalryHealthDebuff"},
    {"Military_CavalryTier5", "cavalryTier5", "ResearchCavalryTier5"},
    {"Military_InfantryHealth", "infantryHealth", "ResearchInfantryHealth"},
    {"Military_InfantryHealthDebuff", "infantryHealthDebuff", "ResearchInfantryHealthDebuff"},
    {"Military_InfantryTier5", "infantryTier5", "ResearchInfantryTier5"},
    {"Military_RangedHealth", "rangedHealth", "ResearchRangedHealth"},
    {"Military_RangedHealthDebuff", "rangedHealthDebuff", "ResearchRangedHealthDebuff"},
    {"Military_RangedTier5", "rangedTier5", "ResearchRangedTier5"},
    {"Military_SiegeTier5", "siegeTier5", "ResearchSiegeTier5"},
}};
// clang-format on

// The one research whose details term does not follow its name term.
constexpr std::size_t kRallyMarchSpeedDebuff = 55;
// The general rule would have produced "HeroSkillRallyMarchSpeedDebuffDetails" for row 55.
constexpr std::string_view kRallyMarchSpeedDebuffDetails = "HeroSkillRallyMarchSpeedDebuffTooltip";

// The order must follow the values of Category, since an index here is cast to it and back, and
// the words must match the prefixes used in the rows.
constexpr std::array<std::string_view, 5> kCategoryNames{"None", "Economy", "Military", "Combat",
                                                         "Supply"};

// Folds ASCII letters only, whatever the locale; other bytes pass unchanged. Map keys and searched
// keys both go through it, and a different folding on either side would make entries unreachable.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Uses the same ASCII folding as Upper, but compares in place without building strings.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// A Type can hold any integer, since callers cast raw ids to it, so code that indexes a table with
// one asks here first. None counts as in range; Count itself does not.
bool IsResearch(ResearchTypes::Type type) {
    const auto id = static_cast<std::int32_t>(type);
    return id >= 0 && static_cast<std::size_t>(id) < ResearchTypes::Count;
}

// An empty term gives an empty text without asking the localization.
std::string Translate(std::string_view term) {
    return term.empty() ? std::string() : ScriptLocalization::Translate(term);
}

// Row 34 gives "ResearchAdvancedVaultDetails". Rows that share a name term, such as 37 and 49,
// therefore share their details text too.
std::string DetailsTerm(std::size_t id) {
    if (id == 0) return {};
    if (id == kRallyMarchSpeedDebuff) return std::string(kRallyMarchSpeedDebuffDetails);
    return std::string(kRows[id].nameTerm) + "Details";
}

// Holds the derived tables, each indexed by research id. A refresh rewrites strings inside the
// existing tables, so references to a table or entry stay good, but a view of an entry's old
// characters may not.
struct Catalogue {
    ResearchTypes::Table stringId;
    ResearchTypes::Table names;
    ResearchTypes::Table details;
    // Upper-cased key to research: the short names first, in id order, then the string ids that
    // name no research by its short name; the first entry for a key wins, as the search order
    // asks.
    std::unordered_map<std::string, ResearchTypes::Type> byKey;

    // The string ids must be filled before the last loop, which reads them back. Search keys come
    // from the constant rows and never from translated names, so a search works the same in every
    // language.
    Catalogue() {
        for (std::size_t id = 0; id < ResearchTypes::Count; ++id)
            stringId[id] = std::string(kRows[id].stringId);
        RefreshNames();
        RefreshDetails();
        for (std::size_t id = 0; id < ResearchTypes::Count; ++id) {
            const auto name = kRows[id].name;
            const auto first = name.find('_');
            // Only a name without a category prefix, such as "None", is skipped here.
            if (first == std::string_view::npos) continue;
            const auto rest = name.substr(first + 1);
            // "Economy_GoldGathering" adds "GOLDGATHERING" for 9. A second '_' would end the key;
            // without one, find gives npos and substr takes the whole remainder.
            byKey.emplace(Upper(rest.substr(0, rest.find('_'))),
                          static_cast<ResearchTypes::Type>(id));
        }
        // emplace leaves an existing key alone, so the order of the two loops matters. Rows 39,
        // 47, 52 and 59 share the string id "equipmentSlot", yet the key keeps 39, whose short
        // name claimed it first. "goldSpeed" equals no short name and becomes a second key for 9.
        for (std::size_t id = 0; id < ResearchTypes::Count; ++id)
            byKey.emplace(Upper(stringId[id]), static_cast<ResearchTypes::Type>(id));
    }

    void RefreshNames() {
        // Entry 0 stays empty and the loop starts at 1, so None never shows a text.
        names[0].clear();
        for (std::size_t id = 1; id < ResearchTypes::Count; ++id)
            names[id] = Translate(kRows[id].nameTerm);
    }
    // Leaves the names alone, so a language switch needs both refreshes.
    void RefreshDetails() {
        details[0].clear();
        for (std::size_t id = 1; id < ResearchTypes::Count; ++id)
            details[id] = Translate(DetailsTerm(id));
    }
};

// The first call translates every name and details text in the language of that moment, so the
// localization has to be ready by then; later calls only hand back the same object.
Catalogue& Tables() {
    static Catalogue catalogue;
    return catalogue;
}

// The result is a reference, so the empty answer for an id out of range needs a string that
// outlives the call.
const std::string& Entry(const ResearchTypes::Table& table, ResearchTypes::Type type) {
    static const std::string kEmpty;
    return IsResearch(type) ? table[static_cast<std::size_t>(type)] : kEmpty;
}

}  // namespace

// The whole-table accessors return references to the live catalogue, not copies, and a caller that
// indexes them must check the id itself.
const ResearchTypes::Table& ResearchTypes::stringId() {
    return Tables().stringId;
}
// A reference kept from here shows the new texts after RefreshNames.
const ResearchTypes::Table& ResearchTypes::names() {
    return Tables().names;
}
const ResearchTypes::Table& ResearchTypes::details() {
    return Tables().details;
}

// The single-entry accessors go through Entry, so any integer cast to Type is accepted and gives
// an empty string when out of range.
const std::string& ResearchTypes::StringId(Type type) {
    return Entry(Tables().stringId, type);
}
const std::string& ResearchTypes::Name(Type type) {
    return Entry(Tables().names, type);
}
const std::string& ResearchTypes::Details(Type type) {
    return Entry(Tables().details, type);
}

// Case does not matter but blanks do, as nothing is trimmed: "GoldSpeed" and "goldgathering" both
// give 9, and " goldSpeed" gives None. None is also the answer for an unknown key, so the two
// cannot be told apart.
ResearchTypes::Type ResearchTypes::GetResearchType(std::string_view key) {
    const auto& byKey = Tables().byKey;
    const auto found = byKey.find(Upper(key));
    return found == byKey.end() ? Type::None : found->second;
}

std::string ResearchTypes::GetTypeName(Type type) {
    // A value outside the table is shown as its number, so -1 gives "-1" and not an empty text.
    if (!IsResearch(type)) return std::to_string(static_cast<std::int32_t>(type));
    return std::string(kRows[static_cast<std::size_t>(type)].name);
}

std::string ResearchTypes::GetCategoryString(Type type) {
    auto name = GetTypeName(type);
    // "Combat_MarchSlot" is cut to "Combat". Without a '_' find gives npos, and min keeps the full
    // length, so "None" and a bare number stay whole; resizing to npos would throw.
    name.resize(std::min(name.size(), name.find('_')));
    return name;
}

// Works from the name's prefix, not from id ranges, because the categories are not contiguous:
// Military rows appear both before Combat and after Supply. Row 49, "Supply_TroopAttack2", matches
// index 4. The number text of an id out of range matches no word and ends as None.
ResearchTypes::Category ResearchTypes::GetCategory(Type type) {
    const auto word = GetCategoryString(type);
    for (std::size_t i = 0; i < kCategoryNames.size(); ++i)
        if (EqualsIgnoringCase(word, kCategoryNames[i])) return static_cast<Category>(i);
    return Category::None;
}

std::string_view ResearchTypes::GetCategoryName(Category category) {
    const auto index = static_cast<std::int32_t>(category);
    // Rejects integers outside the list before indexing; the empty view is distinct from "None",
    // which is the name of index 0.
    if (index < 0 || static_cast<std::size_t>(index) >= kCategoryNames.size()) return {};
    return kCategoryNames[static_cast<std::size_t>(index)];
}

// If this is the first use of the catalogue, its constructor has just translated the names and
// they are translated once more, with the same outcome.
void ResearchTypes::RefreshNames() {
    Tables().RefreshNames();
}

// Rewrites the texts that ResearchRequirements::getBonus uses as pair keys, so pairs obtained
// earlier must be read before this call.
void ResearchTypes::RefreshDescription() {
    Tables().RefreshDetails();
}

}  // namespace zolt
