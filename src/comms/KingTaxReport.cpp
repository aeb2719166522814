/*
 * Hands the "resources" of the report's details to `Keep` and stores the result.
 */
#include "comms/KingTaxReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

KingTaxReport::KingTaxReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    TradedResources = Keep(details, "resources");
}

}  // namespace zolt
