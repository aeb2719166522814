/*
 * Fills the gift level from the report's details, leaving it 0 when there are none.
 */
#include "comms/AllianceGiftLevelReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

AllianceGiftLevelReport::AllianceGiftLevelReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (details) ReadField(*details, "level", GiftLevel);
}

}  // namespace zolt
