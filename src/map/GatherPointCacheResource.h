// `GatherPointCacheResource`: a free resource tile of the world map: its resource kind, level and
// the resources left on it. Every reading assigns every field (-1 for a missing key), so an
// update without "quantity" or "level" shows -1. Main thread only.
#pragma once

#include "map/MapCacheResource.h"

#include <cstdint>

namespace zolt {

class GatherPointCacheResource final : public MapCacheResource {
public:
    explicit GatherPointCacheResource(const engine::Json& details);

    // "x", "y", "level", "type" (1 to 6, else Empty) and "quantity", -1 each when missing.
    void ConstructResource(const engine::Json& details) override;

    std::int32_t ResourceQuantity() const { return m_ResourceQuantity; }

private:
    std::int32_t m_ResourceQuantity = -1;
};

}  // namespace zolt
