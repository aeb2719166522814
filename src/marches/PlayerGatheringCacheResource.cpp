#include "marches/PlayerGatheringCacheResource.h"

#include "data/Utils.h"
#include "marches/MarchFields.h"
#include "session/RecordField.h"

#include <cmath>

namespace zolt {

PlayerGatheringCacheResource::PlayerGatheringCacheResource(const engine::Json& node) {
    ReadField(node, "userAllianceId", m_UserAllianceId);
    ReadField(node, "id", m_Id);
    ReadField(node, "speed", m_Speed);
    m_Troops = marches::KeepNode(node, "troops");
    ReadField(node, "current_amount", m_CurrentAmount);
    ReadField(node, "total_amount", m_TotalAmount);
    ReadField(node, "k", m_KingdomId);
    m_ResourceType = marches::ReadMapResourceType(node);
    ReadField(node, "resourceLevel", m_Level);
    m_GridPosition = marches::ReadPosition(node, "x", "y", m_GridPosition);
    m_Cell = {std::floor(m_GridPosition.x / 8), std::floor(m_GridPosition.y / 16)};
    HasHero = node.Has("hero");
    StartTime = Utils::UtcNow();
}

}  // namespace zolt
