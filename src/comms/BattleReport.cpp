/*
 * Turns the details of an attack or rally report into flat fields, then works out the player's own
 * view of the battle. Both sides pass through the same ReadSide, whose result is copied into the
 * attacker and defender fields. The later steps build on the earlier ones: the member lists decide
 * which side the player was on, and that side decides the result and the resources shown. A
 * missing side is let through and its fields keep their defaults.
 */
#include "comms/BattleReport.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <climits>

namespace zolt {

using engine::Json;

namespace {

// Gives 0 when no user is loaded; the constructor then looks up member key 0.
std::int32_t PlayerId() {
    const auto& user = Game::Instance().User;
    return user ? user->Id() : 0;
}

// The key's presence decides the brackets: no key gives an empty text, while "ABC" gives "<ABC>".
std::string Acronym(const Json* side) {
    const Json* acronym = side ? side->Find("allianceAcronym") : nullptr;
    if (!acronym) return {};
    return "<" + GetValue<std::string>(acronym, "allianceAcronym") + ">";
}

struct Hero {
    bool has = false;
    std::int32_t level = 0, xpEarned = 0, xpBonus = 0;
};

// The has flag tells a missing hero from one whose numbers are all 0.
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

// What both sides carry alike.
struct Side {
    std::int32_t id = 0;
    std::string name;
    std::string acronym;
    engine::JsonPtr location;
    std::int32_t powerLost = 0;
    engine::JsonPtr troopsLost;
    std::int32_t initial = 0, wounded = 0, killed = 0, prisoners = 0;
    Hero hero;
};

Side ReadSide(const Json* node) {
    Side side;
    side.acronym = Acronym(node);
    side.location = Report::Keep(node, "location");
    side.troopsLost = Report::Keep(node, "troopsLost");
    side.hero = ReadHero(node);
    // The calls above take the pointer itself; the reads below dereference it, so they must stay
    // after this check.
    if (!node) return side;
    ReadField(*node, "id", side.id);
    ReadField(*node, "name", side.name);
    ReadField(*node, "powerLost", side.powerLost);
    ReadField(*node, "initialTroopsAmount", side.initial);
    ReadField(*node, "troopsInjuredAmount", side.wounded);
    ReadField(*node, "troopsKilledAmount", side.killed);
    ReadField(*node, "prisonersCount", side.prisoners);
    return side;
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
    // Type comes from the base constructor; anything but "attack" counts as a rally.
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

    const Side attackerSide = ReadSide(attacker);
    AttackerId = attackerSide.id;
    AttackerName = attackerSide.name;
    AttackerAllianceAcronym = attackerSide.acronym;
    AttackerCoordinates = attackerSide.location;
    AttackerPowerLost = attackerSide.powerLost;
    AttackerTroopsLost = attackerSide.troopsLost;
    AttackerInitialTroopsAmount = attackerSide.initial;
    AttackerTroopsWoundedAmount = attackerSide.wounded;
    AttackerTroopsKilledAmount = attackerSide.killed;
    // Only the attacker's total is taken from the report; the defender's is summed below from
    // wounded and killed.
    if (attacker) ReadField(*attacker, "troopsLostAmount", AttackerTroopsLostAmount);
    AttackerTroopsPrisonersAmount = attackerSide.prisoners;
    AttackerHasHero = attackerSide.hero.has;
    AttackerHeroLevel = attackerSide.hero.level;
    AttackerHeroXpEarned = attackerSide.hero.xpEarned;
    AttackerHeroXpBonus = attackerSide.hero.xpBonus;

    const Side defenderSide = ReadSide(defender);
    DefenderId = defenderSide.id;
    DefenderName = defenderSide.name;
    DefenderAllianceAcronym = defenderSide.acronym;
    DefenderCoordinates = defenderSide.location;
    DefenderPowerLost = defenderSide.powerLost;
    DefenderTroopsLost = defenderSide.troopsLost;
    DefenderInitialTroopsAmount = defenderSide.initial;
    DefenderTroopsWoundedAmount = defenderSide.wounded;
    DefenderTroopsKilledAmount = defenderSide.killed;
    // Two clamped counts may not fit their sum.
    const std::int64_t lost =
        std::int64_t{DefenderTroopsWoundedAmount} + DefenderTroopsKilledAmount;
    // For example, 2,000,000,000 wounded and as many killed sum to 4,000,000,000 in 64 bits, and
    // 2,147,483,647 is stored.
    DefenderTroopsLostAmount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(lost, INT32_MIN, INT32_MAX));
    DefenderTroopsPrisonersAmount = defenderSide.prisoners;
    DefenderHasHero = defenderSide.hero.has;
    DefenderHeroLevel = defenderSide.hero.level;
    DefenderHeroXpEarned = defenderSide.hero.xpEarned;
    DefenderHeroXpBonus = defenderSide.hero.xpBonus;

    TargetType = BattleTargetType(details);
    AttackerItemsGained = Keep(attacker, "itemsGained");
    DefenderItemsGained = Keep(defender, "itemsGained");

    const std::int32_t player = PlayerId();
    // The lists must be filled before the Contains calls below, and the acronyms before the lists,
    // since AddAll receives them.
    if (const Json* members = attacker ? attacker->Find("members") : nullptr)
        AttackerMembers.AddAll(*members, AttackerAllianceAcronym);
    if (const Json* members = defender ? defender->Find("members") : nullptr)
        DefenderMembers.AddAll(*members, DefenderAllianceAcronym);
    const auto playerKey = static_cast<std::uint32_t>(player);
    // A player in neither list keeps the default Attacker here, while RallySide stays empty.
    if (AttackerMembers.Contains(playerKey)) PlayerSide = BattleSide::Attacker;
    if (DefenderMembers.Contains(playerKey)) PlayerSide = BattleSide::Defender;
    if (DefenderMembers.Contains(playerKey)) RallySide = "defender";
    if (AttackerMembers.Contains(playerKey)) RallySide = "attacker";

    // The winner is compared with PlayerSide, so "defender" gives Win when PlayerSide is Defender
    // and Lose when it is Attacker. Any other text leaves IsWinner at its default.
    if (Winner == "attacker")
        IsWinner = PlayerSide == BattleSide::Attacker ? BattleResult::Win : BattleResult::Lose;
    else if (Winner == "defender")
        IsWinner = PlayerSide == BattleSide::Defender ? BattleResult::Win : BattleResult::Lose;
    else if (Winner == "none")
        IsWinner = BattleResult::Draw;

    // An empty RallySide compares unequal to "attacker", so a player found in neither list gets
    // the defender's losses.
    ResourcesResult = RallySide == "attacker" ? Keep(attacker, "resourcesGained")
                                              : Keep(defender, "resourcesLost");
}

engine::Vector2 BattleReport::BattlePosition() const {
    return Position(BattleCoordinates);
}

}  // namespace zolt
