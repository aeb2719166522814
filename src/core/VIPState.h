// `VIPState`: the player's own VIP standing: level, points, login streak, and whether VIP time
// runs and until when. The model root holds it in `Game.VipState`, replaced whole by the login
// data's "vip" object (an empty state when there is none) and by every VIP push. The benefits of
// the current row of `Game::VIPLevels` apply only while `IsActive`; nothing on the client ends VIP
// time: `IsActive` stays until the server sends a state without "expireAt", while the time left
// shown (`Utils::GetTimeLeft(ExpireDate)`) stops at 0.
//
// Built leniently: numbers with the unsigned reading (out of range clamped, one log line);
// "nineDaysBonus" is false for "false" (any letter case), the empty text or no value, and true
// for any other text; "expireAt" present (and not null) makes the state active, with its date
// when it reads in the server's form and the zero date-time when it does not. A plain value;
// main thread, like the model.
#pragma once

#include "core/VipLevel.h"
#include "data/DateTime.h"

#include <cstdint>
#include <map>

namespace zolt {

namespace engine {
class Json;
}

class VIPState {
public:
    // The level table as the model root keeps it.
    using LevelTable = std::map<std::uint32_t, VipLevel>;

    static constexpr std::uint32_t kDefaultFreeSpeedUpWindow = 300;  // five minutes

    // The empty state: level 0, inactive.
    VIPState() = default;
    // From a VIP object {"level", "points", "daysInARow", "nineDaysBonus", "expireAt"}.
    explicit VIPState(const engine::Json& node);

    // The free speed-up window in seconds for this state: 60 x the current row's `FreeSpeedUp`
    // while active (saturated to 32 bits), else 300; also 300 while active at a level the table
    // has no row for.
    std::uint32_t FreeSpeedUpWindow(const LevelTable& levels) const;
    // The same for the model's state, which may be absent (300).
    static std::uint32_t FreeSpeedUpWindow(const VIPState* state, const LevelTable& levels);

    std::uint32_t Level = 0;
    std::uint32_t Points = 0;
    std::uint32_t DaysInARow = 0;
    bool NineDaysBonus = false;
    bool IsActive = false;
    DateTime ExpireDate = kZeroDateTime;
};

}  // namespace zolt
