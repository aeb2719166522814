/*
 * Fills the two parties and the resources from the report's details. Each part is read on its own,
 * so a missing sender leaves the receiver and the resources unaffected.
 */
#include "comms/TradeReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

TradeReport::TradeReport(const Json& report) : Report(report) {
    // There is no early return here: Object and Keep are handed the pointer even when it is null.
    const Json* details = Details(report);
    if (const Json* sender = Object(details, "sender")) {
        ReadField(*sender, "id", SenderUserId);
        ReadField(*sender, "name", SenderUserName);
        ReadField(*sender, "allianceAcronym", SenderAllianceAcronym);
    }
    if (const Json* receiver = Object(details, "receiver")) {
        ReadField(*receiver, "id", Receiver);
        ReadField(*receiver, "name", ReceiverUserName);
        ReadField(*receiver, "allianceAcronym", ReceiverAllianceAcronym);
    }
    TradedResources = Keep(details, "resources");
}

}  // namespace zolt
