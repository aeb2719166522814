#include "marches/PlayerMarchCacheResource.h"

#include "data/Utils.h"
#include "marches/MarchFields.h"
#include "session/RecordField.h"

namespace zolt {

PlayerMarchCacheResource::PlayerMarchCacheResource(const engine::Json& node) {
    m_CoordInitMarch = marches::ReadPosition(node, "xStart", "yStart", m_CoordInitMarch);
    m_CoordFinish = marches::ReadPosition(node, "xFinish", "yFinish", m_CoordFinish);
    m_Type = static_cast<March::Type>(GetField<std::int32_t>(node, "type"));
    ReadField(node, "id", m_MarchId);
    ReadField(node, "time_left", m_TimeLeft);
    ReadField(node, "real_time", m_RealTime);
    m_Troops = marches::KeepNode(node, "troops");
    m_UpdatedAt = Utils::UtcNow();
    HasHero = node.Has("hero");
}

}  // namespace zolt
