// `GatheringCacheResource`: a resource tile of the world map while a player gathers it: who
// gathers, how fast and how much is left. The amount left now is `AmountLeft` minus `Speed` times
// the seconds since `StartTime`, which every reading restarts. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "map/MapCacheResource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class GatheringCacheResource final : public MapCacheResource {
public:
    explicit GatheringCacheResource(const engine::Json& details);

    // "gatheringSpeed" (rounded to a whole number), "resourceType" (1 to 6, else Empty),
    // "resourceLevel", "userId", "amountLeft", "userName", "userAllianceId",
    // "userAllianceAcronym" (as sent, not framed), "troops" and "watchtowerLevel" each kept when
    // missing; the position ("x", "y", -1 each when missing) and `StartTime` (now) always.
    void ConstructResource(const engine::Json& details) override;

    std::int32_t UserAllianceId() const { return m_UserAllianceId; }
    const std::optional<std::string>& UserAllianceAcronym() const { return m_UserAllianceAcronym; }
    float Speed() const { return m_Speed; }  // resource units per second
    // Tier to troop type to count, as received; null until a reading carries "troops".
    const engine::JsonPtr& Troops() const { return m_Troops; }
    std::int32_t AmountLeft() const { return m_AmountLeft; }
    DateTime StartTime() const { return m_TimeStarted; }

    std::int32_t WatchtowerLevel = 0;

private:
    std::int32_t m_UserAllianceId = 0;
    std::optional<std::string> m_UserAllianceAcronym;
    float m_Speed = 0;
    engine::JsonPtr m_Troops;
    std::int32_t m_AmountLeft = 0;
    DateTime m_TimeStarted = kZeroDateTime;
};

}  // namespace zolt
