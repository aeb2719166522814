/*
 * Flattens a fort rally's details into plain fields, after the base class has read the common part
 * of the report. Each section is looked up once and may be null, so a missing attacker or defender
 * leaves its fields at their defaults.
 */
#include "comms/FortReport.h"

#include "engine/Log.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <climits>

namespace zolt {

using engine::Json;

FortReport::FortReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    const Json* attacker = Object(details, "attacker");
    const Json* defender = Object(details, "defender");
    BattleCoordinates = Keep(details, "battleAt");
    if (details) ReadField(*details, "winner", Winner);
    // Without a winner the text is empty, so the rally counts as not won.
    IsWinner = Winner == "attacker";
    if (attacker) {
        ReadField(*attacker, "powerLost", PowerLost);
        ReadField(*attacker, "initialTroopsAmount", InitialTroopsAmount);
        ReadField(*attacker, "troopsInjuredAmount", TroopsInjuredAmount);
    }
    if (defender) {
        ReadField(*defender, "type", FortType);
        ReadField(*defender, "level", FortLevel);
    }
    // Subtracted in 64 bits so that extreme inputs cannot overflow, then clamped back: 500 troops
    // with 120 injured leave 380. A negative result within range is kept.
    const std::int64_t remaining = std::int64_t{InitialTroopsAmount} - TroopsInjuredAmount;
    TroopsRemaining =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(remaining, INT32_MIN, INT32_MAX));
    if (const Json* members = attacker ? attacker->Find("members") : nullptr)
        AttackerMembers.AddAll(*members, std::string());
    std::int32_t event = 0;
    // EventType stays None unless the key was read.
    if (details && ReadField(*details, "specialEvent", event))
        EventType = static_cast<SpecialEventType>(event);
}

engine::Vector2 FortReport::BattlePosition() const {
    return Position(BattleCoordinates);
}

}  // namespace zolt
