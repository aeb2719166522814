/*
 * Builds the healing timer from its JSON record and passes help requests to an analytics hook.
 */
#include "city/HealTroopsTimer.h"

#include "core/ModelHooks.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

HealTroopsTimer::HealTroopsTimer(const engine::Json& node) : QueueTimer(node) {
    ReadField(node, "amount", m_Amount);
    ReadField(node, "helps_requested", m_HelpsRequested);
    ReadField(node, "helps_received", m_HelpsReceived);
    // Must follow the read of m_Amount, since the text is not rebuilt later: a count of 120 puts
    // "120" in the bar.
    SetDescription(ScriptLocalization::Replace(ScriptLocalization::HealProgressBar(), "{Amount}",
                                               m_Amount == 0 ? "" : std::to_string(m_Amount)));
}

void HealTroopsTimer::Log() const {
    // Without a hook the record is dropped.
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "Request Help Troops"});
}

}  // namespace zolt
