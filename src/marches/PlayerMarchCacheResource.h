// `PlayerMarchCacheResource`: one of the player's own marches, as the hub lists them
// (`GameManager.m_PlayerMarchesInfo`) for the marches menu, the free-slot count and the teleport
// checks. A snapshot of one march object, replaced whole when the server sends the march again.
// Main thread.
#pragma once

#include "data/DateTime.h"
#include "engine/Json.h"
#include "marches/MarchRecord.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class PlayerMarchCacheResource : public MarchRecord {
public:
    static constexpr std::string_view sstring_troops = "troops";
    static constexpr std::string_view sstring_hero = "hero";

    // "troops" is kept as it came; "hero" present means the hero marches, whatever the value.
    // `UpdatedAt` is the device's universal time of the building.
    explicit PlayerMarchCacheResource(const engine::Json& node);

    // Tier ("1" to "5") to troop type ("1" to "4") to count; null without "troops".
    const engine::JsonPtr& Troops() const { return m_Troops; }
    DateTime UpdatedAt() const { return m_UpdatedAt; }

    // `InitialTimeLeft` minus the seconds since `UpdatedAt` on the device's universal clock;
    // below 0 once the march should have arrived.
    float GetTimeLeftNow() const;

    bool HasHero = false;

private:
    engine::JsonPtr m_Troops;
    DateTime m_UpdatedAt = kZeroDateTime;
};

}  // namespace zolt
