// `PlayerMarchCacheResource`: one of the player's own marches, as the hub lists them
// (`GameManager.m_PlayerMarchesInfo`) for the marches menu, the free-slot count and the teleport
// checks. A snapshot of one march object, replaced whole when the server sends the march again;
// the time left now is `InitialTimeLeft` minus the seconds since `UpdatedAt`. Main thread.
#pragma once

#include "data/DateTime.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "marches/March.h"

#include <cstdint>

namespace zolt {

class PlayerMarchCacheResource {
public:
    // "xStart", "yStart", "xFinish", "yFinish" (-1 each when missing), "type", "id", "time_left",
    // "real_time", "troops" (kept as it came), "hero" (present: the hero marches, whatever the
    // value). `UpdatedAt` is the device's universal time of the building.
    explicit PlayerMarchCacheResource(const engine::Json& node);

    std::uint64_t MarchID() const { return m_MarchId; }
    March::Type MarchType() const { return m_Type; }
    engine::Vector2 CoordInitMarch() const { return m_CoordInitMarch; }
    engine::Vector2 CoordFinish() const { return m_CoordFinish; }
    float InitialTimeLeft() const { return m_TimeLeft; }
    float RealTime() const { return m_RealTime; }
    // Tier ("1" to "5") to troop type ("1" to "4") to count; null without "troops".
    const engine::JsonPtr& Troops() const { return m_Troops; }
    DateTime UpdatedAt() const { return m_UpdatedAt; }

    bool HasHero = false;

private:
    engine::Vector2 m_CoordInitMarch{-1, -1};
    engine::Vector2 m_CoordFinish{-1, -1};
    March::Type m_Type = March::Type::None;
    std::uint64_t m_MarchId = 0;
    float m_TimeLeft = 0;
    float m_RealTime = 0;
    engine::JsonPtr m_Troops;
    DateTime m_UpdatedAt = kZeroDateTime;
};

}  // namespace zolt
