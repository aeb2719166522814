/*
 * Keeps the prize items and the rank; the rank is read before the top-10 flag is derived from it.
 */
#include "comms/AllianceEventPrizeReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

AllianceEventPrizeReport::AllianceEventPrizeReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    Rewards = KeepArray(details, "items");
    if (details) ReadField(*details, "rank", Rank);
    IsTop10Prize = Rank != 0;
}

}  // namespace zolt
