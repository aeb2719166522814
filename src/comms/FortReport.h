// `FortReport`: the record of an alliance rally on a monster fort (an "attack" or "rally" report
// whose "targetType" is "Fort"): the result, the rally's losses, the fort's kind and level, its
// season and every member's share.
//
// Wire form of "details": {"battleAt": {"x", "y"}, "winner", "specialEvent" (optional), "attacker":
// {"powerLost", "initialTroopsAmount", "troopsInjuredAmount", "members": [member]}, "defender":
// {"level", "type"}}. Missing keys keep their defaults. A plain value once built.
#pragma once

#include "comms/RallyMemberReport.h"
#include "comms/Report.h"
#include "data/SpecialEventType.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

class FortReport : public Report {
public:
    explicit FortReport(const engine::Json& report);

    engine::JsonPtr BattleCoordinates;
    bool IsWinner = false;  // "winner" is "attacker"
    std::int32_t PowerLost = 0;
    std::int32_t FortType = 0;
    std::int32_t FortLevel = 0;
    std::int32_t InitialTroopsAmount = 0;
    std::int32_t TroopsInjuredAmount = 0;
    std::int32_t TroopsRemaining = 0;  // initial - injured
    SpecialEventType EventType = SpecialEventType::None;
    RallyMemberReports AttackerMembers;  // acronyms empty
    std::string Winner;

    // "battleAt" as a grid position; (0, 0) without it.
    engine::Vector2 BattlePosition() const;
};

}  // namespace zolt
