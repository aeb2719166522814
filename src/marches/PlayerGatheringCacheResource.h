// `PlayerGatheringCacheResource`: one of the player's own gatherings (troops staying on a
// resource tile to collect it), as the hub lists them (`GameManager.m_PlayerGatheringsInfo`). A
// snapshot of one gathering object, replaced whole when the server sends it again; the amount now
// is `CurrentAmount` plus `Speed` times the seconds since `StartTime`. Main thread.
#pragma once

#include "data/DateTime.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>

namespace zolt {

class PlayerGatheringCacheResource {
public:
    // "userAllianceId", "id", "speed", "troops" (kept), "current_amount", "total_amount", "k",
    // "resource_type" (1 to 6, else Empty 0), "resourceLevel" (-1 when missing), "x", "y" (-1 each
    // when missing), "hero" (present: the hero is there). `StartTime` is the device's universal
    // time of the building.
    explicit PlayerGatheringCacheResource(const engine::Json& node);

    std::uint64_t gatheringId() const { return m_Id; }
    float Speed() const { return m_Speed; }  // resource units per second
    const engine::JsonPtr& Troops() const { return m_Troops; }
    std::int32_t TotalAmount() const { return m_TotalAmount; }
    std::int32_t CurrentAmount() const { return m_CurrentAmount; }
    // The map resource kind: Empty 0, Stone 1, Wood 2, Iron 3, Food 4, Silver 5, GoldKvK 6.
    std::int32_t MapResourceType() const { return m_ResourceType; }
    engine::Vector2 GridPosition() const { return m_GridPosition; }
    // The world map's cell of the position: (floor(x / 8), floor(y / 16)).
    engine::Vector2 Cell() const { return m_Cell; }
    std::int32_t KingdomId() const { return m_KingdomId; }
    std::int32_t Level() const { return m_Level; }
    std::int32_t UserAllianceId() const { return m_UserAllianceId; }

    DateTime StartTime = kZeroDateTime;
    bool HasHero = false;

private:
    std::int32_t m_UserAllianceId = 0;
    std::uint64_t m_Id = 0;
    float m_Speed = 0;
    engine::JsonPtr m_Troops;
    std::int32_t m_CurrentAmount = 0;
    std::int32_t m_TotalAmount = 0;
    std::int32_t m_KingdomId = 0;
    std::int32_t m_ResourceType = 0;
    std::int32_t m_Level = -1;
    engine::Vector2 m_GridPosition{-1, -1};
    engine::Vector2 m_Cell;
};

}  // namespace zolt
