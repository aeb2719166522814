// `MonsterReport`: the record of a monster hunt ("monsterAttack"): the result, the loot, the
// player's losses and the monster's level and season. "details": {"isFirstKill", "location"
// {"x", "y"}, "loot" {"items", "xp"}, "monster" {"level"}, "powerLost", "result" ("victory" wins),
// "troopSent", "troopsLost", "troopsRemaining", "specialEvent"}; missing keys keep their
// defaults. A plain value once built.
#pragma once

#include "comms/Report.h"
#include "data/SpecialEventType.h"

#include <cstdint>
#include <string>

namespace zolt {

class MonsterReport : public Report {
public:
    explicit MonsterReport(const engine::Json& report);

    bool IsFirstKill = false;
    engine::Vector2 Location{0, 0};
    engine::JsonPtr LootItems;
    std::int32_t Xp = 0;
    std::int32_t MonsterLevel = 0;
    std::int32_t PowerLost = 0;
    bool HasWon = false;
    std::int32_t TroopsSent = 0;  // "troopSent" alone
    std::int32_t TroopsLost = 0;
    std::int32_t TroopsRemaining = 0;
    zolt::SpecialEventType SpecialEventType = zolt::SpecialEventType::None;

    // The name of the level's monster in the normal kingdoms' table, in the report's season
    // (main thread: it reads the monster tables and the localization package).
    std::string MonsterName() const;
};

}  // namespace zolt
