// `ShieldExpirationReport`: the peace shield came down ("shieldDeactivated"), why, how long it had
// lasted and, when the player attacked someone, whom; and whether a new shield followed.
// "details": {"reason", "seconds", "playerName"?, "newSeconds"?}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class ShieldExpirationReport : public Report {
public:
    explicit ShieldExpirationReport(const engine::Json& report);

    std::string ReasonType;
    std::int32_t ShieldDuration = 0;  // seconds
    bool HasAttacked = false;         // "playerName" is present
    std::optional<std::string> DefenderName;
    bool NewShield = false;  // "newSeconds" is present, even 0
    std::int32_t NewShieldDuration = 0;
};

}  // namespace zolt
