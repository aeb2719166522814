/*
 * Reads a free resource tile from JSON, the constructor and later updates sharing one reading.
 */
#include "map/GatherPointCacheResource.h"

#include "engine/RecordField.h"

namespace zolt {

GatherPointCacheResource::GatherPointCacheResource(const engine::Json& details) {
    // The class is final, so this virtual call made during construction runs the version below.
    ConstructResource(details);
}

void GatherPointCacheResource::ConstructResource(const engine::Json& details) {
    MapCacheResource::ConstructResource(details);  // the position and cell, as below
    Level = GetField<std::int32_t>(details, "level", -1);
    m_ResourceType = FromServerResourceType(GetField<std::int32_t>(details, "type", -1));
    m_ResourceQuantity = GetField<std::int32_t>(details, "quantity", -1);
}

}  // namespace zolt
