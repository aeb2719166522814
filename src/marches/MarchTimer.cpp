/*
 * Reads a march's id, target and kind after the QueueTimer base has taken the same node, then
 * composes the timer's description from target and kind.
 */
#include "marches/MarchTimer.h"

#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"
#include "marches/March.h"
#include "marches/MarchFields.h"
#include "marches/MarchRecord.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

std::string PrefixTerm(std::int32_t type) {
    const auto kind = static_cast<March::Type>(type);
    // Tested before the switch, so a returning march reads as returning whatever its kind.
    if (March::IsReturning(kind)) return ScriptLocalization::ReturningTo();
    switch (kind) {
        case March::Type::Trade:
            return ScriptLocalization::SendingResourceTo();
        case March::Type::Reinforce:
            return ScriptLocalization::Reinforcing();
        default:
            return ScriptLocalization::MarchingTo();
    }
}

}  // namespace

MarchTimer::MarchTimer(const engine::Json& node) : QueueTimer(node) {
    using Keys = MarchRecord;
    ReadField(node, Keys::sstring_id, m_MarchID);
    // A missing coordinate falls back to 0 here, unlike MarchRecord's -1.
    m_DestinationCoord =
        marches::ReadPosition(node, Keys::sstring_xFinish, Keys::sstring_yFinish, {});
    ReadField(node, Keys::sstring_type, m_MarchType);
    // The text uses both target and type, so it must come after the reads above.
    if (m_MarchType == static_cast<std::int32_t>(March::Type::Rally))
        SetDescription("Rally advancing");
    else
        SetDescription(PrefixTerm(m_MarchType) + " " +
                       KingdomsHandler::GetDisplayCoordinatesString(m_DestinationCoord));
}

}  // namespace zolt
