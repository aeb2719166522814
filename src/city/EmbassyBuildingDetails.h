// `EmbassyBuildingDetails`: the state of an embassy (level, troop capacity, the reinforcements
// received and sent, and their totals), kept for the player's city in `Game.EmbassyDetails` and
// replaced whole: by the login data's "embassy", by the embassy pushes, and by the embassy
// building when it is placed in the city (the level form). The same record reads the embassy of
// another city or of a wonder.
//
// From a message: "level" (a byte; 0 when missing or beyond a byte), "troopCapacity" (else the
// configured "totalReinforceCapacity" of the level, 0 without a configuration), "reinforcements"
// {"received", "sent"} and "totalReinforcements" {"received", "sent"}. A "reinforcements" or
// "totalReinforcements" that is missing or not an object leaves its two properties none or 0; a
// "received" or "sent" under "reinforcements" that is not an object gives none. The troop
// objects ({tier: {troop type: count}}) are copied out of the message and shared between the
// records made from this one.
//
// A plain record; main thread, like the model.
#pragma once

#include "engine/Json.h"

#include <cstdint>

namespace zolt {

class EmbassyBuildingDetails {
public:
    EmbassyBuildingDetails() = default;
    explicit EmbassyBuildingDetails(const engine::Json& node);
    // For an embassy building of that level: the level's configured capacity, and the troops
    // and totals of the current `Game.EmbassyDetails` (none and 0 when there is none).
    explicit EmbassyBuildingDetails(std::uint8_t level);

    // Level, capacity and the sent troops from the current `Game.EmbassyDetails` (kept as they
    // are without one); the received troops emptied. On `Game.EmbassyDetails` itself it empties
    // the received troops and keeps the rest.
    void ReleaseTroops();

    bool AreReinforcementsPresent() const { return TotalReinforcementsReceived != 0; }

    std::uint8_t Level = 0;
    std::uint32_t TroopCapacity = 0;
    engine::JsonPtr ReinforcementsReceived;  // none, or {tier: {troop type: count}}
    engine::JsonPtr ReinforcementsSent;
    std::uint32_t TotalReinforcementsReceived = 0;
    std::uint32_t TotalReinforcementsSent = 0;
};

}  // namespace zolt
