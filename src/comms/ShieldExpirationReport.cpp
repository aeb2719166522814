/*
 * Copies the details of an expired shield into the record, which keeps its defaults when there are
 * none.
 */
#include "comms/ShieldExpirationReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

ShieldExpirationReport::ShieldExpirationReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (!details) return;
    ReadField(*details, "reason", ReasonType);
    ReadField(*details, "seconds", ShieldDuration);
    // The key's presence sets the flag, so an empty name still counts.
    HasAttacked = details->Has("playerName");
    if (HasAttacked) DefenderName = GetField<std::string>(*details, "playerName");
    // Likewise, a newSeconds of 0 still marks a new shield.
    NewShield = details->Has("newSeconds");
    if (NewShield) ReadField(*details, "newSeconds", NewShieldDuration);
}

}  // namespace zolt
