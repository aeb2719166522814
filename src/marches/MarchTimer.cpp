#include "marches/MarchTimer.h"

#include "map/KingdomsHandler.h"
#include "marches/March.h"
#include "marches/MarchFields.h"
#include "session/RecordField.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

std::string PrefixTerm(std::int32_t type) {
    switch (static_cast<March::Type>(type)) {
        case March::Type::Return:
        case March::Type::ScoutReturn:
        case March::Type::ReturningAttack:
        case March::Type::ReturningTrade:
        case March::Type::ReturningAttackMonster:
        case March::Type::ReturningReinforce:
            return ScriptLocalization::ReturningTo();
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
    ReadField(node, "id", m_MarchID);
    m_DestinationCoord = marches::ReadPosition(node, "xFinish", "yFinish", {});
    ReadField(node, "type", m_MarchType);
    if (m_MarchType == static_cast<std::int32_t>(March::Type::Rally))
        SetDescription("Rally advancing");
    else
        SetDescription(PrefixTerm(m_MarchType) + " " +
                       KingdomsHandler::GetDisplayCoordinatesString(m_DestinationCoord));
}

}  // namespace zolt
