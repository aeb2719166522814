/*
 * Reads the batch from its JSON node and composes the bar text once, from the amount and the
 * translated type name.
 */
#include "city/TrainTroopsTimer.h"

#include "city/TroopTypes.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

namespace zolt {

TrainTroopsTimer::TrainTroopsTimer(const engine::Json& node) : QueueTimer(node) {
    ReadField(node, "type", m_Type);
    ReadField(node, "tier", m_Tier);
    ReadField(node, "amount", m_Amount);
    const auto& names = TroopTypes::names();
    // The bounds check keeps an unexpected type byte from indexing past the five names; the
    // temporary string lives as long as the reference bound to it.
    const std::string& typeName = m_Type < names.size() ? names[m_Type] : std::string();
    SetDescription(fmt::format("{} {} {} {}", ScriptLocalization::TrainingProgressBar(), m_Amount,
                               typeName, ScriptLocalization::Troops()));
}

}  // namespace zolt
