/*
 * Fills a gathering timer from one JSON node: the base class takes the node first, then the
 * gathering's own fields are read from it.
 */
#include "marches/GatheringTimer.h"

#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"
#include "marches/MarchFields.h"
#include "marches/PlayerGatheringCacheResource.h"

namespace zolt {

GatheringTimer::GatheringTimer(const engine::Json& node) : QueueTimer(node) {
    using Keys = PlayerGatheringCacheResource;
    ReadField(node, Keys::sstring_id, m_GatheringId);
    m_DestinationCoord = marches::ReadPosition(node, Keys::sstring_x, Keys::sstring_y, {});
    m_ResourceType = MapCacheResource::FromServerResourceType(
        GetField<std::int32_t>(node, Keys::sstring_resource_type));
    // The text is built from the two fields read above, so both reads must come before it.
    SetDescription(MapCacheResource::GetLocalizedStringForResourceType(m_ResourceType) + ": " +
                   KingdomsHandler::GetDisplayCoordinatesString(m_DestinationCoord));
}

}  // namespace zolt
