#include "city/ResearchTimer.h"

#include "session/RecordField.h"

namespace zolt {

ResearchTimer::ResearchTimer(const engine::Json& node) : QueueTimer(node) {
    ReadField(node, "type", m_TypeId);
    ReadField(node, "level", m_Level);
}

}  // namespace zolt
