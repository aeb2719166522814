/*
 * Fills the record's fields from one JSON object, once, in the constructor.
 */
#include "marches/MarchRecord.h"

#include "engine/RecordField.h"
#include "marches/MarchFields.h"

namespace zolt {

MarchRecord::MarchRecord(const engine::Json& node) {
    // Passing the member itself as the fallback keeps its initial -1 for a coordinate that is
    // missing.
    m_CoordInitMarch =
        marches::ReadPosition(node, sstring_xStart, sstring_yStart, m_CoordInitMarch);
    m_CoordFinish = marches::ReadPosition(node, sstring_xFinish, sstring_yFinish, m_CoordFinish);
    m_Type = static_cast<March::Type>(GetField<std::int32_t>(node, sstring_type));
    ReadField(node, sstring_id, m_MarchId);
    marches::ReadFinite(node, sstring_time_left, m_TimeLeft);
    marches::ReadFinite(node, sstring_real_time, m_RealTime);
}

}  // namespace zolt
