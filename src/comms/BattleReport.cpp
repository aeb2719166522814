#include "comms/BattleReport.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/Log.h"
#include "session/RecordField.h"

#include <algorithm>
#include <climits>

namespace zolt {

using engine::Json;

namespace {

std::int32_t PlayerId() {
    const auto& user = Game::Instance().User;
    return user ? user->Id() : 0;
}

std::string Acronym(const Json* side) {
    const Json* acronym = side ? side->Find("allianceAcronym") : nullptr;
    if (!acronym) return {};
    return "<" + GetValue<std::string>(acronym, "allianceAcronym") + ">";
}

struct Hero {
    bool has = false;
    std::int32_t level = 0, xpEarned = 0, xpBonus = 0;
};

Hero ReadHero(const Json* side) {
    Hero hero;
    const Json* node = Report::Object(side, "hero");
    if (!node) return hero;
    hero.has = true;
    ReadField(*node, "level", hero.level);
    ReadField(*node, "xpEarned", hero.xpEarned);
    ReadField(*node, "xpBonus", hero.xpBonus);
    return hero;
}

}  // namespace

ReportTargetType BattleTargetType(const Json* details) {
    const Json* type = details ? details->Find("targetType") : nullptr;
    if (!type) return ReportTargetType::Gathering;
    const auto parsed = ParseReportTargetType(type->Text());
    if (!parsed || *parsed == ReportTargetType::Fort) return ReportTargetType::Gathering;
    return *parsed;
}

BattleReport::BattleReport(const Json& report) : Report(report) {
    IsRallyReport = Type != "attack";
#ifndef NDEBUG
    engine::Log::Debug("\n{}{}", IsRallyReport ? "•••••• RALLY REPORT: " : "•••••• ATTACK REPORT: ",
                       report.Write());
#endif
    const Json* details = Details(report);
    const Json* attacker = Object(details, "attacker");
    const Json* defender = Object(details, "defender");

    BattleCoordinates = Keep(details, "battleAt");
    if (details) ReadField(*details, "winner", Winner);

    AttackerAllianceAcronym = Acronym(attacker);
    if (attacker) {
        ReadField(*attacker, "id", AttackerId);
        ReadField(*attacker, "name", AttackerName);
        ReadField(*attacker, "powerLost", AttackerPowerLost);
        ReadField(*attacker, "initialTroopsAmount", AttackerInitialTroopsAmount);
        ReadField(*attacker, "troopsInjuredAmount", AttackerTroopsWoundedAmount);
        ReadField(*attacker, "troopsKilledAmount", AttackerTroopsKilledAmount);
        ReadField(*attacker, "troopsLostAmount", AttackerTroopsLostAmount);
        ReadField(*attacker, "prisonersCount", AttackerTroopsPrisonersAmount);
    }
    AttackerCoordinates = Keep(attacker, "location");
    AttackerTroopsLost = Keep(attacker, "troopsLost");
    const Hero attackerHero = ReadHero(attacker);
    AttackerHasHero = attackerHero.has;
    AttackerHeroLevel = attackerHero.level;
    AttackerHeroXpEarned = attackerHero.xpEarned;
    AttackerHeroXpBonus = attackerHero.xpBonus;

    DefenderAllianceAcronym = Acronym(defender);
    if (defender) {
        ReadField(*defender, "id", DefenderId);
        ReadField(*defender, "name", DefenderName);
        ReadField(*defender, "powerLost", DefenderPowerLost);
        ReadField(*defender, "initialTroopsAmount", DefenderInitialTroopsAmount);
        ReadField(*defender, "troopsInjuredAmount", DefenderTroopsWoundedAmount);
        ReadField(*defender, "troopsKilledAmount", DefenderTroopsKilledAmount);
        ReadField(*defender, "prisonersCount", DefenderTroopsPrisonersAmount);
    }
    DefenderCoordinates = Keep(defender, "location");
    DefenderTroopsLost = Keep(defender, "troopsLost");
    // Two clamped counts may not fit their sum.
    const std::int64_t lost =
        std::int64_t{DefenderTroopsWoundedAmount} + DefenderTroopsKilledAmount;
    DefenderTroopsLostAmount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(lost, INT32_MIN, INT32_MAX));
    const Hero defenderHero = ReadHero(defender);
    DefenderHasHero = defenderHero.has;
    DefenderHeroLevel = defenderHero.level;
    DefenderHeroXpEarned = defenderHero.xpEarned;
    DefenderHeroXpBonus = defenderHero.xpBonus;

    TargetType = BattleTargetType(details);
    AttackerItemsGained = Keep(attacker, "itemsGained");
    DefenderItemsGained = Keep(defender, "itemsGained");

    const std::int32_t player = PlayerId();
    if (const Json* members = attacker ? attacker->Find("members") : nullptr)
        AttackerMembers.AddAll(*members, AttackerAllianceAcronym);
    if (const Json* members = defender ? defender->Find("members") : nullptr)
        DefenderMembers.AddAll(*members, DefenderAllianceAcronym);
    const auto playerKey = static_cast<std::uint32_t>(player);
    if (AttackerMembers.Contains(playerKey)) PlayerSide = BattleSide::Attacker;
    if (DefenderMembers.Contains(playerKey)) PlayerSide = BattleSide::Defender;
    if (DefenderMembers.Contains(playerKey)) RallySide = "defender";
    if (AttackerMembers.Contains(playerKey)) RallySide = "attacker";

    if (Winner == "attacker")
        IsWinner = PlayerSide == BattleSide::Attacker ? BattleResult::Win : BattleResult::Lose;
    else if (Winner == "defender")
        IsWinner = PlayerSide == BattleSide::Defender ? BattleResult::Win : BattleResult::Lose;
    else if (Winner == "none")
        IsWinner = BattleResult::Draw;

    ResourcesResult = RallySide == "attacker" ? Keep(attacker, "resourcesGained")
                                              : Keep(defender, "resourcesLost");
}

engine::Vector2 BattleReport::BattlePosition() const {
    return Position(BattleCoordinates);
}

}  // namespace zolt
