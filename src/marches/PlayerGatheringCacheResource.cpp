/*
 * Reads one gathering object into a snapshot stamped with the time of reading, from which the
 * amount collected by now is worked out on demand.
 */
#include "marches/PlayerGatheringCacheResource.h"

#include "data/Utils.h"
#include "engine/RecordField.h"
#include "map/CellSubscriptionManager.h"
#include "map/MapFields.h"
#include "marches/MarchFields.h"

#include <chrono>

namespace zolt {

PlayerGatheringCacheResource::PlayerGatheringCacheResource(const engine::Json& node) {
    ReadField(node, sstring_userAllianceId, m_UserAllianceId);
    ReadField(node, sstring_id, m_Id);
    marches::ReadFinite(node, sstring_speed, m_Speed);
    m_Troops = map::KeepNode(node, sstring_troops);
    ReadField(node, sstring_current_amount, m_CurrentAmount);
    ReadField(node, sstring_total_amount, m_TotalAmount);
    ReadField(node, sstring_k, m_KingdomId);
    m_ResourceType = MapCacheResource::FromServerResourceType(
        GetField<std::int32_t>(node, sstring_resource_type));
    ReadField(node, sstring_resourceLevel, m_Level);
    // The member's own starting value is passed as the fallback, so (-1, -1) stays when the
    // position is missing. The cell is derived from the position and must be set after it.
    m_GridPosition = marches::ReadPosition(node, sstring_x, sstring_y, m_GridPosition);
    m_Cell = CellSubscriptionManager::GridToCell(m_GridPosition);
    HasHero = node.Has(sstring_hero);
    StartTime = Utils::UtcNow();
}

float PlayerGatheringCacheResource::GetCurrentAmountNow() const {
    // With 200 collected at StartTime and a speed of 2.5, 40 seconds later the result is 200 + 2.5
    // * 40 = 300. The float duration keeps fractions of a second, so the amount grows smoothly
    // between whole seconds.
    const std::chrono::duration<float> elapsed = Utils::UtcNow() - StartTime;
    return static_cast<float>(m_CurrentAmount) + m_Speed * elapsed.count();
}

}  // namespace zolt
