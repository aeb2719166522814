// `GatheringTimer`: one of the player's own gatherings in the city's timer queue
// (`Game.GatheringTimers`), at most one per gathering id (`GameManager.SetGatheringTimer`). Its
// bar text is made once, when it is built: the localized name of the gathered resource, ": " and
// the tile's kingdom-local coordinates. Main thread.
#pragma once

#include "core/QueueTimer.h"
#include "engine/Math.h"
#include "map/MapCacheResource.h"

#include <cstdint>

namespace zolt {

class GatheringTimer : public QueueTimer {
public:
    // A gathering object: "time_left", "real_time", "id", "x", "y" ((0, 0) when missing),
    // "resource_type" (1 to 6, else Empty 0).
    explicit GatheringTimer(const engine::Json& node);

    std::uint64_t GahteringId() const { return m_GatheringId; }
    engine::Vector2 DestinationCoord() const { return m_DestinationCoord; }
    MapCacheResource::ResourceType MapResourceType() const { return m_ResourceType; }

private:
    std::uint64_t m_GatheringId = 0;
    engine::Vector2 m_DestinationCoord;
    MapCacheResource::ResourceType m_ResourceType = MapCacheResource::ResourceType::Empty;
};

}  // namespace zolt
