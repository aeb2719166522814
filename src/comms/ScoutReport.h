// `ScoutReport`: what a scouting march saw at a castle, a gathering party or the wonder. How much
// the report reveals is the server's choice: each troop group arrives as an estimate, as exact
// totals, or not at all, and the record keeps exactly what arrived, so the details window can tell
// a hidden group (none) from an empty one.
//
// Wire form of "details": {"battleAt", "antiscout", "targetType", "attacker": {"id", "name",
// "allianceAcronym"}, "defender": {"id", "name", "allianceAcronym", "resources", "troops": main
// block, "reinforcements": group block + "players" {"count", "details": [name]}, "rally",
// "injured", "healing": group blocks, "buildings": [...], "heroLevel", "avatarId"}}; a main
// block {"count": {"estimated", "total"}, "details": {"estimated": {"types", "tiers"}, "total":
// {...}, "names"}}, a group block {"count": {...}, "details": {"estimated", "total"}}. Every key
// may be missing. A plain value once built; the troop-row operations read the localization
// package (main thread).
#pragma once

#include "city/Troops.h"
#include "comms/AditionalTroops.h"
#include "comms/Report.h"
#include "comms/ReportTargetType.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

class ScoutReport : public Report {
public:
    explicit ScoutReport(const engine::Json& report);

    engine::Vector2 ScoutCoordinates{0, 0};
    std::int32_t ScouterUserId = 0;
    std::string ScouterUserName;
    std::string ScouterAllianceAcronym;  // without brackets
    engine::JsonPtr HeroLevel;
    std::int32_t ScoutedUserId = 0;
    std::string ScoutedUserName;
    std::string ScoutedAllianceAcronym;
    engine::JsonPtr ScoutedResources;
    engine::JsonPtr Buildings;  // an array
    std::vector<std::string> ScoutedReinforcingPlayers;
    engine::JsonPtr DefenderAvatarId;
    std::optional<Troops> ScoutedTroops;
    std::optional<AditionalTroops> ScoutedRalliedTroops;
    std::optional<AditionalTroops> ScoutedReinforcedTroops;
    std::optional<AditionalTroops> ScoutedInjuredTroops;
    std::optional<AditionalTroops> ScoutedHealingTroops;
    std::int32_t ScoutedReinforcingPlayersCount = 0;
    bool IsAntiscout = false;
    ReportTargetType TargetType = ReportTargetType::Gathering;

    // Display rows of a troop node, in type order 1 to 4 (infantry, ranged, cavalry, siege):
    // the localized type names present; (type name, count text) pairs, the count in the
    // culture's group notation and empty for 0; and for each tier 1 to `Game.MaxTroopsTierLevel`
    // present, (tier troop name, count text) per type present. Empty for none.
    static std::vector<std::string> GetTroopsNames(const engine::JsonPtr& troops);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    static Rows GetTroopsTypes(const engine::JsonPtr& troops);
    static Rows GetTroopsTiers(const engine::JsonPtr& troops);
};

}  // namespace zolt
