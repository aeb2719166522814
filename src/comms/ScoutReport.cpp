/*
 * Reads a scouting report into a record and turns its troop nodes into display rows. The
 * constructor walks the details block once, copying plain fields and keeping the troop, resource
 * and building parts as JSON nodes. The static row methods work later on whichever of those nodes
 * the caller passes, and give an empty list for a null one. Blocks that did not arrive stay unset
 * instead of becoming zero.
 */
#include "comms/ScoutReport.h"

#include "city/TroopTypes.h"
#include "comms/BattleReport.h"
#include "core/Game.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <string_view>

namespace zolt {

using engine::Json;

namespace {

// Indexed by troop type, so the entry at 0 only fills the place before infantry; type 3 looks up
// the key "3".
constexpr std::string_view kTypeKeys[] = {"", "1", "2", "3", "4"};

// The estimate goes in the first node and the total in the second; readers depend on that order,
// since the pair itself carries no labels.
void ReadCount(const Json* block, DoubleNodes& number) {
    const Json* count = Report::Object(block, "count");
    number.firstNode = Report::Keep(count, "estimated");
    number.secondNode = Report::Keep(count, "total");
}

// Here the same pair type holds types first and tiers second, not an estimate and a total. A
// missing key gives none.
std::optional<DoubleNodes> ReadTypesAndTiers(const Json* details, std::string_view key) {
    const Json* part = details ? details->Find(key) : nullptr;
    if (!part) return std::nullopt;
    DoubleNodes nodes;
    nodes.firstNode = Report::Keep(part, "types");
    nodes.secondNode = Report::Keep(part, "tiers");
    return nodes;
}

// A missing block and an explicit null both give none, while a block without counts or details
// still gives a group with those nodes unfilled.
std::optional<AditionalTroops> ReadGroup(const Json* defender, std::string_view key) {
    const Json* block = defender ? defender->Find(key) : nullptr;
    if (!block || block->IsNull()) return std::nullopt;
    AditionalTroops group;
    ReadCount(block, group.Number);
    const Json* details = block->Find("details");
    group.Details.estimated = Report::Keep(details, "estimated");
    group.Details.total = Report::Keep(details, "total");
    return group;
}

// The row methods call this only after finding the key, so an empty text there means a count of 0,
// not an absent type.
std::string CountText(const Json& node, std::string_view key) {
    const auto count = GetField<std::int64_t>(node, key);
    return count == 0 ? std::string() : Utils::FormatNumber(count);
}

}  // namespace

ScoutReport::ScoutReport(const Json& report) : Report(report) {
#ifndef NDEBUG
    engine::Log::Debug("\n•••••• SCOUT REPORT: {}", report.Write());
#endif
    const Json* details = Details(report);
    const Json* attacker = Object(details, "attacker");
    const Json* defender = Object(details, "defender");

    // Without a position in the report the coordinates stay at their default of (0, 0).
    if (const engine::JsonPtr at = Keep(details, "battleAt")) ScoutCoordinates = Position(at);
    if (details) ReadField(*details, "antiscout", IsAntiscout);
    TargetType = BattleTargetType(details);

    if (attacker) {
        ReadField(*attacker, "id", ScouterUserId);
        ReadField(*attacker, "name", ScouterUserName);
        ReadField(*attacker, "allianceAcronym", ScouterAllianceAcronym);
    }
    if (defender) {
        ReadField(*defender, "id", ScoutedUserId);
        ReadField(*defender, "name", ScoutedUserName);
        ReadField(*defender, "allianceAcronym", ScoutedAllianceAcronym);
    }
    ScoutedResources = Keep(defender, "resources");

    // As in ReadGroup, an explicit null counts as no troops block, so ScoutedTroops stays unset.
    if (const Json* troops = defender ? defender->Find("troops") : nullptr;
        troops && !troops->IsNull()) {
        Troops& block = ScoutedTroops.emplace();
        ReadCount(troops, block.Number);
        const Json* troopDetails = troops->Find("details");
        block.Details.estimated = ReadTypesAndTiers(troopDetails, "estimated");
        block.Details.total = ReadTypesAndTiers(troopDetails, "total");
        block.Details.names = Keep(troopDetails, "names");
    }

    ScoutedReinforcedTroops = ReadGroup(defender, "reinforcements");
    if (ScoutedReinforcedTroops) {
        // The defender needs no null check here: ReadGroup returns a group only when the defender
        // and its reinforcements block exist.
        const Json* players = Object(defender->Find("reinforcements"), "players");
        if (players) {
            // The count is read on its own and not taken from the list of names, so it is kept
            // even when no names arrive.
            ReadField(*players, "count", ScoutedReinforcingPlayersCount);
            if (const Json* names = players->Find("details"); names && names->IsArray()) {
                ScoutedReinforcingPlayers.reserve(names->Size());
                for (const Json& name : names->Elements())
                    ScoutedReinforcingPlayers.push_back(
                        GetValue<std::string>(&name, "reinforcements.players"));
            }
        }
    }
    ScoutedRalliedTroops = ReadGroup(defender, "rally");
    ScoutedInjuredTroops = ReadGroup(defender, "injured");
    ScoutedHealingTroops = ReadGroup(defender, "healing");

    Buildings = KeepArray(defender, "buildings");
    HeroLevel = Keep(defender, "heroLevel");
    DefenderAvatarId = Keep(defender, "avatarId");
}

// The presence of a key decides, not its value, so a type sent with a count of 0 is still named.
std::vector<std::string> ScoutReport::GetTroopsNames(const engine::JsonPtr& troops) {
    std::vector<std::string> names;
    if (!troops) return names;
    for (std::uint32_t type = TroopTypes::INFANTRY; type <= TroopTypes::SIEGE; ++type)
        if (troops->Find(kTypeKeys[type])) names.push_back(TroopTypes::names()[type]);
    return names;
}

// Expects counts keyed by type. For {"1": 0, "3": 25} it gives two rows: infantry with an empty
// count, then cavalry with 25.
ScoutReport::Rows ScoutReport::GetTroopsTypes(const engine::JsonPtr& troops) {
    Rows rows;
    if (!troops) return rows;
    for (std::uint32_t type = TroopTypes::INFANTRY; type <= TroopTypes::SIEGE; ++type)
        if (troops->Find(kTypeKeys[type]))
            rows.emplace_back(TroopTypes::names()[type], CountText(*troops, kTypeKeys[type]));
    return rows;
}

// Expects one level more than GetTroopsTypes, tier and then type: {"2": {"1": 40}} gives a single
// row, the tier 2 infantry name with 40. Rows run by tier, then by type.
ScoutReport::Rows ScoutReport::GetTroopsTiers(const engine::JsonPtr& troops) {
    Rows rows;
    if (!troops) return rows;
    // Tiers above the game's current maximum get no row, even if the node holds them.
    const std::int32_t maxTier = Game::Instance().MaxTroopsTierLevel;
    for (std::int32_t tier = 1; tier <= maxTier; ++tier) {
        const Json* byType = troops->Find(std::to_string(tier));
        if (!byType) continue;
        for (std::uint32_t type = TroopTypes::INFANTRY; type <= TroopTypes::SIEGE; ++type)
            if (byType->Find(kTypeKeys[type]))
                rows.emplace_back(
                    TroopTypes::GetNameFromTierAndType(static_cast<std::uint32_t>(tier), type),
                    CountText(*byType, kTypeKeys[type]));
    }
    return rows;
}

}  // namespace zolt
