#include "marches/GatheringTimer.h"

#include "map/KingdomsHandler.h"
#include "marches/MarchFields.h"
#include "session/RecordField.h"

namespace zolt {

GatheringTimer::GatheringTimer(const engine::Json& node) : QueueTimer(node) {
    ReadField(node, "id", m_GatheringId);
    m_DestinationCoord = marches::ReadPosition(node, "x", "y", {});
    m_ResourceType = marches::ReadMapResourceType(node);
    SetDescription(marches::ResourceTypeName(m_ResourceType) + ": " +
                   KingdomsHandler::GetDisplayCoordinatesString(m_DestinationCoord));
}

}  // namespace zolt
