// `IncomingMarch`: another player's march heading for the player's castle, wonder or a tile the
// player's own march is heading for, as the hub lists them (`GameManager.m_PlayerIncomingMarches`).
// A refresh re-reads the same record in place (`UpdateObject`), so a window that holds it sees
// the new values.
//
// The arrival countdown: `TimeLeft` starts at the server's "time_left" and drops by one each
// whole second on the engine's clock until it reaches 0, where it stays. It is answered from the
// moment of the last reading, with no timer thread ticking it, so a record that leaves the list
// simply stops being read. Main thread, like the hub's list.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"
#include "marches/March.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

class IncomingMarch {
public:
    // An incoming-march object, read by `UpdateObject`.
    explicit IncomingMarch(const engine::Json& node);
    IncomingMarch(const IncomingMarch&) = delete;
    IncomingMarch& operator=(const IncomingMarch&) = delete;

    // Re-reads the record: name, alliance name, both coordinates, type, troop count, id, time
    // left, real time and own march id go back to their defaults first; the alliance acronym,
    // the hero and the troops and researches keep their values unless the object carries them.
    // A "time_left" (re)starts the countdown from it.
    void UpdateObject(const engine::Json& node);

    // Seconds to arrival by the countdown; the last value read when the object had no
    // "time_left" (0).
    std::int32_t TimeLeft() const;
    // The troop rows, in order: (display name, count text with group separators, or the empty
    // text for 0). Basic: by type ("1" to "4") under the type's name; advanced: by tier (1 to
    // `Game.MaxTroopsTierLevel`) then type, under the tier troop name. Two names that translate
    // alike keep a row each. "troops" absent or of another shape: none.
    using TroopRows = std::vector<std::pair<std::string, std::string>>;
    TroopRows GetTroopsTypesBasic() const;
    TroopRows GetTroopsTypesAdvanced() const;
    // Whether the targetted position is known: not (0, 0).
    bool HasTargetCoordinates() const { return !(TargetCoordinates == engine::Vector2{}); }

    bool IsWonderMarch = false;          // "target" is "wonder"
    engine::JsonPtr MilitaryResearches;  // "researches": research id to level
    engine::JsonPtr IncomingTroops;      // "troops": by type, or by tier then type
    std::int32_t HeroLevel = 0;          // "heroLevel"
    bool HeroInBattle = false;           // "heroLevel" present and not 0
    std::int32_t Id = 0;                 // "id"
    std::string PlayerName;              // "playerName"
    std::string AllianceName;            // "allianceName"
    std::string AllianceAcronym;         // "allianceAcronym"
    engine::Vector2 PlayerCoordinates;   // "playerCoordinates" {"x", "y"}: where it comes from
    engine::Vector2 TargetCoordinates;   // "targetCoordinates" {"x", "y"}: where it goes
    March::Type MarchType = March::Type::None;  // "type"
    std::int32_t AttackingTroopsNumber = 0;     // "estimatedTroopsNumber"
    std::int32_t RealTime = 0;                  // "real_time"
    std::int32_t PlayerMarchID = 0;             // "playerMarchId"
    bool HasTimer = false;                      // the last reading had "time_left"

private:
    // The countdown: the value read and the engine's monotonic ticks when it was read.
    std::int32_t timeLeftRead_ = 0;
    std::int64_t readAt_ = 0;
};

}  // namespace zolt
