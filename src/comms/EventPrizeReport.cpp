/*
 * Copies the prize items and the place from the report's details; without details the place stays
 * 0.
 */
#include "comms/EventPrizeReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

EventPrizeReport::EventPrizeReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    Prizes = Keep(details, "items");
    if (details) ReadField(*details, "rank", Position);
}

}  // namespace zolt
