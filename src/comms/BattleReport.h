// `BattleReport`: the record of an "attack" (one march) or "rally" report against a player, a
// gathering party or the wonder, from the player's point of view: which side the player fought
// on, whether that side won, both sides' losses, heroes and rally members, and the resources won
// or lost. Fort rallies have their own record (`FortReport`).
//
// Wire form of "details": {"battleAt": {"x", "y"}, "winner": "attacker" | "defender" | "none",
// "targetType", "attacker": side, "defender": side}; a side {"id", "name", "allianceAcronym"
// (absent without an alliance), "location", "powerLost", "troopsLost", "initialTroopsAmount",
// "troopsLostAmount", "prisonersCount", "troopsInjuredAmount", "troopsKilledAmount", "hero"
// {"level", "xpEarned", "xpBonus"}, "itemsGained", "resourcesGained" | "resourcesLost",
// "members": [member]}. Every key may be missing (its default stays); counts out of range are
// clamped with one log line. Built once on the main thread (it reads the player's id); a plain
// value afterwards.
#pragma once

#include "comms/RallyMemberReport.h"
#include "comms/Report.h"
#include "comms/ReportTargetType.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

// The battle's outcome for the player.
enum class BattleResult : std::int32_t { Win = 0, Lose = 1, Draw = 2 };
// The side the player fought on.
enum class BattleSide : std::int32_t { Attacker = 0, Defender = 1 };

class BattleReport : public Report {
public:
    explicit BattleReport(const engine::Json& report);

    engine::JsonPtr BattleCoordinates;
    std::string Winner;
    BattleResult IsWinner = BattleResult::Win;

    std::int32_t AttackerId = 0;
    std::string AttackerName;
    std::string AttackerAllianceAcronym;  // "<" acronym ">", empty without one
    engine::JsonPtr AttackerCoordinates;
    std::int32_t AttackerPowerLost = 0;
    engine::JsonPtr AttackerTroopsLost;
    std::int32_t AttackerInitialTroopsAmount = 0;
    std::int32_t AttackerTroopsWoundedAmount = 0;
    std::int32_t AttackerTroopsKilledAmount = 0;
    std::int32_t AttackerTroopsLostAmount = 0;
    std::int32_t AttackerTroopsPrisonersAmount = 0;
    bool AttackerHasHero = false;
    std::int32_t AttackerHeroLevel = 0;
    std::int32_t AttackerHeroXpEarned = 0;
    std::int32_t AttackerHeroXpBonus = 0;
    RallyMemberReports AttackerMembers;

    BattleSide PlayerSide = BattleSide::Attacker;

    std::int32_t DefenderId = 0;
    std::string DefenderName;
    std::string DefenderAllianceAcronym;
    engine::JsonPtr DefenderCoordinates;
    std::int32_t DefenderPowerLost = 0;
    engine::JsonPtr DefenderTroopsLost;
    std::int32_t DefenderInitialTroopsAmount = 0;
    std::int32_t DefenderTroopsLostAmount = 0;  // wounded + killed
    std::int32_t DefenderTroopsWoundedAmount = 0;
    std::int32_t DefenderTroopsKilledAmount = 0;
    std::int32_t DefenderTroopsPrisonersAmount = 0;
    bool DefenderHasHero = false;
    std::int32_t DefenderHeroLevel = 0;
    std::int32_t DefenderHeroXpEarned = 0;
    std::int32_t DefenderHeroXpBonus = 0;
    RallyMemberReports DefenderMembers;

    engine::JsonPtr ResourcesResult;  // what the player's side won or lost
    ReportTargetType TargetType = ReportTargetType::Gathering;
    engine::JsonPtr AttackerItemsGained;
    engine::JsonPtr DefenderItemsGained;
    bool IsRallyReport = true;
    std::optional<std::string> RallySide;  // "attacker", "defender" or none

    // "battleAt" as a grid position; (0, 0) without it.
    engine::Vector2 BattlePosition() const;
};

// "targetType" of a report's details as a kind: "Gathering", "Wonder", "Player" (or their
// numbers); any other text, "Fort" included, and a missing key give Gathering. Fort is told
// apart by the report list before a record is chosen.
ReportTargetType BattleTargetType(const engine::Json* details);

}  // namespace zolt
