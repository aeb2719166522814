/*
 * Answers the properties of a building kind by looking its type id up in one constant table, and
 * computes production from the level. Each lookup goes through the virtual Type(), which is pure
 * in Building, so none of them may be called from Building's constructor. The texts are translated
 * at each call and nothing is cached.
 */
#include "city/Building.h"

#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"

#include <array>
#include <limits>

namespace zolt {

namespace {

// One row of the table. The views point at string literals, which live as long as the program, so
// StringId can hand one out without copying.
struct Kind {
    std::string_view stringId;
    std::string_view nameTerm;
    std::string_view descriptionTerm;  // empty: no description
    std::string_view tipTerm;          // empty: no tip
    std::int32_t resource;             // 0: produces nothing
};

// By building type id; row 0 stands for every id outside 1 to 17.
constexpr std::array<Kind, 18> kKinds{{
    {"", "", "", "", 0},
    {"castle", "CastleBuildingName", "CastleBuildingLongDescription", "CastleBuildingTip", 0},
    {"walls", "WallsBuildingName", "WallsBuildingLongDescription", "WallsBuildingTip", 0},
    {"graveyard", "GraveyardBuildingName", "", "", 0},
    {"storehouse", "StorehouseBuildingName", "StorehouseBuildingLongDescription",
     "StorehouseBuildingTip", 0},
    {"house", "HouseBuildingName", "HouseBuildingLongDescription", "HouseBuildingTip", 5},
    {"farm", "FarmBuildingName", "FarmBuildingLongDescription", "FarmBuildingTip", 4},
    {"lumber_camp", "LumberCampBuildingName", "LumberCampBuildingLongDescription",
     "LumberCampBuildingTip", 2},
    {"iron_mine", "IronMineBuildingName", "IronMineBuildingLongDescription", "IronMineBuildingTip",
     3},
    {"quarry", "QuarryBuildingName", "QuarryBuildingLongDescription", "QuarryBuildingTip", 1},
    {"barracks", "BarracksBuildingName", "BarracksBuildingLongDescription", "BarracksBuildingTip",
     0},
    {"university", "UniversityBuildingName", "UniversityBuildingLongDescription",
     "UniversityBuildingTip", 0},
    {"hospital", "HospitalBuildingName", "HospitalBuildingLongDescription", "HospitalBuildingTip",
     0},
    {"watchtower", "WatchtowerBuildingName", "WatchtowerBuildingLongDescription",
     "WatchtowerBuildingTip", 0},
    {"marketplace", "MarketplaceBuildingName", "MarketplaceBuildingLongDescription",
     "MarketplaceBuildingTip", 0},
    {"gold_mine", "GoldMineBuildingName", "GoldMineBuildingLongDescription", "GoldMineBuildingTip",
     0},
    {"embassy", "EmbassyBuildingName", "EmbassyBuildingLongDescription", "EmbassyBuildingTip", 0},
    {"hall_of_war", "HallOfWarBuildingName", "HallOfWarBuildingLongDescription",
     "HallOfWarBuildingTip", 0},
}};

// The range is tested on the signed id before the cast, so -1 or 18 lands on the empty row 0
// instead of indexing past the table.
const Kind& KindOf(std::int32_t type) {
    return type >= 1 && type < static_cast<std::int32_t>(kKinds.size())
               ? kKinds[static_cast<std::size_t>(type)]
               : kKinds[0];
}

// An empty term skips the translation, so a graveyard, which has no description term, gives an
// empty description.
std::string Text(std::string_view term) {
    return term.empty() ? std::string() : ScriptLocalization::Translate(term);
}

}  // namespace

bool Building::IsResourceType() const {
    return KindOf(Type()).resource != 0;
}

std::int32_t Building::ResourceType() const {
    return KindOf(Type()).resource;
}

std::string Building::Name() const {
    return Text(KindOf(Type()).nameTerm);
}

std::string Building::LongDescription() const {
    return Text(KindOf(Type()).descriptionTerm);
}

std::string Building::HelpTip() const {
    const std::string_view term = KindOf(Type()).tipTerm;
    // This path does not go through Text, because it needs the right-to-left switch, so it repeats
    // the empty-term test.
    if (term.empty()) return {};
    return engine::LocalizationManager::Instance().GetTranslation(term, /*fixForRTL=*/false);
}

std::string_view Building::StringId() const {
    return KindOf(Type()).stringId;
}

// Uses the level alone: a kind with no resource gets a number too, and IsResourceType tells
// whether the kind produces anything.
std::int32_t Building::GetProduction() const {
    const std::int64_t level = _level;
    const std::int64_t triangle = level * (level + 1) / 2;  // never negative, fits 63 bits
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The limit is tested before multiplying by 50. Level 9267 gives 42943278, within the bound of
    // 42949672, and returns 2147163900; level 9268 gives 42952546 and returns the int32 maximum.
    return static_cast<std::int32_t>(triangle > kMax / 50 ? kMax : triangle * 50);
}

}  // namespace zolt
