/*
 * Copies the supply's id, level and slot from the report's details; without details all three stay
 * 0.
 */
#include "comms/SupplyExpirationReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

SupplyExpirationReport::SupplyExpirationReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (!details) return;
    ReadField(*details, "id", SupplyId);
    ReadField(*details, "level", Level);
    ReadField(*details, "slot", SlotId);
}

}  // namespace zolt
