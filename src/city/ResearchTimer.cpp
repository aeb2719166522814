/*
 * Fills the research record from its JSON node and composes the bar text from the values just
 * read. The base takes its own fields from the same node first. The text is built once, so later
 * changes to the help counts do not touch it.
 */
#include "city/ResearchTimer.h"

#include "core/ModelHooks.h"
#include "data/ResearchTypes.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

namespace zolt {

ResearchTimer::ResearchTimer(const engine::Json& node) : QueueTimer(node) {
    ReadField(node, "type", m_TypeId);
    ReadField(node, "level", m_Level);
    ReadField(node, "helps_requested", m_HelpsRequested);
    ReadField(node, "helps_received", m_HelpsReceived);
    // Needs `m_TypeId` already read. An empty name selects the three-part format, so no double
    // blank appears between the two terms.
    const std::string& name = ResearchTypes::Name(static_cast<ResearchTypes::Type>(m_TypeId));
    m_Description =
        name.empty() ? fmt::format("{} {} {}", ScriptLocalization::Research(),
                                   ScriptLocalization::Level(), m_Level)
                     : fmt::format("{} {} {} {}", ScriptLocalization::Research(), name,
                                   ScriptLocalization::Level(), m_Level);
}

void ResearchTimer::Log() const {
    // The hook is optional; while it is unset, nothing is recorded.
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "Request Help Research"});
}

}  // namespace zolt
