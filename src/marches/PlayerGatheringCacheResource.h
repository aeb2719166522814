// `PlayerGatheringCacheResource`: one of the player's own gatherings (troops staying on a
// resource tile to collect it), as the hub lists them (`GameManager.m_PlayerGatheringsInfo`). A
// snapshot of one gathering object, replaced whole when the server sends it again. Main thread.
#pragma once

#include "data/DateTime.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "map/MapCacheResource.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class PlayerGatheringCacheResource {
public:
    static constexpr std::string_view sstring_userAllianceId = "userAllianceId";
    static constexpr std::string_view sstring_id = "id";
    static constexpr std::string_view sstring_speed = "speed";
    static constexpr std::string_view sstring_troops = "troops";
    static constexpr std::string_view sstring_current_amount = "current_amount";
    static constexpr std::string_view sstring_total_amount = "total_amount";
    static constexpr std::string_view sstring_k = "k";
    static constexpr std::string_view sstring_resource_type = "resource_type";
    static constexpr std::string_view sstring_resourceLevel = "resourceLevel";
    static constexpr std::string_view sstring_x = "x";
    static constexpr std::string_view sstring_y = "y";
    static constexpr std::string_view sstring_hero = "hero";

    // "resource_type" 1 to 6 as sent, else Empty; "resourceLevel" -1 and the position (-1, -1)
    // when missing; "troops" kept as it came; "hero" present: the hero is there. `StartTime` is
    // the device's universal time of the building.
    explicit PlayerGatheringCacheResource(const engine::Json& node);

    std::uint64_t gatheringId() const { return m_Id; }
    float Speed() const { return m_Speed; }  // resource units per second
    const engine::JsonPtr& Troops() const { return m_Troops; }
    std::int32_t TotalAmount() const { return m_TotalAmount; }
    std::int32_t CurrentAmount() const { return m_CurrentAmount; }
    MapCacheResource::ResourceType MapResourceType() const { return m_ResourceType; }
    engine::Vector2 GridPosition() const { return m_GridPosition; }
    // The world map's cell of the position.
    engine::Vector2 Cell() const { return m_Cell; }
    std::int32_t KingdomId() const { return m_KingdomId; }
    std::int32_t Level() const { return m_Level; }
    std::int32_t UserAllianceId() const { return m_UserAllianceId; }

    // `CurrentAmount` plus `Speed` times the seconds since `StartTime` on the device's universal
    // clock (not capped at `TotalAmount`).
    float GetCurrentAmountNow() const;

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
    MapCacheResource::ResourceType m_ResourceType = MapCacheResource::ResourceType::Empty;
    std::int32_t m_Level = -1;
    engine::Vector2 m_GridPosition{-1, -1};
    engine::Vector2 m_Cell;
};

}  // namespace zolt
