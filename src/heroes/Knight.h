// `Knight`: one hireable mercenary of the configuration's "knights", granting one bonus for a
// fixed time at a gold price, with its hire state (`Game.Knights`, by id). The server applies the
// bonus and ends the hire; the client follows the hire state from the login data and the knight
// pushes, and never ends a hire by itself. Main thread, like the model.
#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class Knight {
public:
    // One knight object {"name", "bonusType", "bonusValue", "duration" (minutes), "cost" (gold)}
    // under its id; not hired. Ids 1 to 3 have a portrait of their own.
    Knight(std::uint32_t id, const engine::Json& data);

    std::uint32_t ID = 0;
    std::string Name;             // shown as it comes
    std::uint32_t BonusType = 0;  // a bonus type of the bonuses
    float BonusValue = 0;         // percent
    std::uint32_t Duration = 0;   // minutes
    std::uint32_t Cost = 0;       // gold
    bool IsHired = false;
    DateTime ExpireTime = kZeroDateTime;  // the end of the current or last hire
    std::string Avatar;                   // the portrait sprite; empty for other ids than 1 to 3
};

}  // namespace zolt
