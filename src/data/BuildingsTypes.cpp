/*
 * Maps building ids to display texts, enumerator names and an urban flag through tables that share
 * the id as index. Display texts come from localization accessors, called when the tables are
 * first built and again on each refresh. The refreshes overwrite the same strings, so references
 * to the tables stay valid while their contents change.
 */
#include "data/BuildingsTypes.h"

#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

using Accessor = std::string (*)();
using SL = ScriptLocalization;

// Position is the id, so the order must follow the constants; an entry inserted or left out in the
// middle would shift every later name. The accessors are stored rather than their texts, so that
// each translation uses the language of that moment.
constexpr std::array<Accessor, BuildingsTypes::Count> kNames{
    nullptr,
    &SL::CastleBuildingName,
    &SL::WallsBuildingName,
    &SL::GraveyardBuildingName,
    &SL::StorehouseBuildingName,
    &SL::HouseBuildingName,
    &SL::FarmBuildingName,
    &SL::LumberCampBuildingName,
    &SL::IronMineBuildingName,
    &SL::QuarryBuildingName,
    &SL::BarracksBuildingName,
    &SL::UniversityBuildingName,
    &SL::HospitalBuildingName,
    &SL::WatchtowerBuildingName,
    &SL::MarketplaceBuildingName,
    &SL::GoldMineBuildingName,
    &SL::EmbassyBuildingName,
    &SL::HallOfWarBuildingName,
};

// The graveyard (3) has no long description.
constexpr std::array<Accessor, BuildingsTypes::Count> kDescriptions{
    nullptr,
    &SL::CastleBuildingLongDescription,
    &SL::WallsBuildingLongDescription,
    nullptr,
    &SL::StorehouseBuildingLongDescription,
    &SL::HouseBuildingLongDescription,
    &SL::FarmBuildingLongDescription,
    &SL::LumberCampBuildingLongDescription,
    &SL::IronMineBuildingLongDescription,
    &SL::QuarryBuildingLongDescription,
    &SL::BarracksBuildingLongDescription,
    &SL::UniversityBuildingLongDescription,
    &SL::HospitalBuildingLongDescription,
    &SL::WatchtowerBuildingLongDescription,
    &SL::MarketplaceBuildingLongDescription,
    &SL::GoldMineBuildingLongDescription,
    &SL::EmbassyBuildingLongDescription,
    &SL::HallOfWarBuildingLongDescription,
};

constexpr std::array<std::string_view, BuildingsTypes::Count> kEnumNames{
    "NONE",     "CASTLE",      "WALLS",       "GRAVEYARD", "STOREHOUSE", "HOUSE",
    "FARM",     "LUMBER_CAMP", "IRON_MINE",   "QUARRY",    "BARRACKS",   "UNIVERSITY",
    "HOSPITAL", "WATCHTOWER",  "MARKETPLACE", "GOLD_MINE", "EMBASSY",    "HALL_OF_WAR"};

// Bit (id - 1) set for the urban ids 1 to 17.
constexpr unsigned kUrbanMask = 0x1BE1B;

// A null accessor clears its entry, which is how ids without a term end up with empty text.
void Translate(BuildingsTypes::Table& table,
               const std::array<Accessor, BuildingsTypes::Count>& terms) {
    for (std::size_t id = 0; id < BuildingsTypes::Count; ++id) {
        if (terms[id])
            table[id] = terms[id]();
        else
            table[id].clear();
    }
}

struct Tables {
    BuildingsTypes::Table names;
    BuildingsTypes::Table descriptions;
};

// Reading either table first builds both, so names and descriptions start in the same language.
Tables& Get() {
    static Tables tables = [] {
        Tables t;
        Translate(t.names, kNames);
        Translate(t.descriptions, kDescriptions);
        return t;
    }();
    return tables;
}

}  // namespace

const BuildingsTypes::Table& BuildingsTypes::names() {
    return Get().names;
}

const BuildingsTypes::Table& BuildingsTypes::descriptions() {
    return Get().descriptions;
}

bool BuildingsTypes::IsUrban(int type) {
    // The range test comes first and keeps the shift between 0 and 16. For 14 the mask shifted by
    // 13 is 13, which is odd, so it is urban; for 15 the shift by 14 gives 6, which is even, so it
    // is not.
    return type >= CASTLE && type <= HALL_OF_WAR && ((kUrbanMask >> (type - 1)) & 1u) != 0;
}

bool BuildingsTypes::IsUrban(std::string_view key) {
    if (key.empty()) return false;
    // An unknown key and a rural one both give false: "farm" is found at 6, whose bit is clear.
    for (int id = CASTLE; id <= HALL_OF_WAR; ++id)
        if (stringId[static_cast<std::size_t>(id)] == key) return IsUrban(id);
    return false;
}

std::string BuildingsTypes::ToString(BuildingsEnum building) {
    const int value = static_cast<int>(building);
    // Guards the table index, as an enum can hold any int; 18 gives "18".
    if (value >= NONE && value <= HALL_OF_WAR)
        return std::string(kEnumNames[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

void BuildingsTypes::RefreshBuildingNames() {
    // Leaves the descriptions in their former language until their own refresh runs.
    Translate(Get().names, kNames);
}

void BuildingsTypes::RefreshBuildingDescriptions() {
    Translate(Get().descriptions, kDescriptions);
}

}  // namespace zolt
