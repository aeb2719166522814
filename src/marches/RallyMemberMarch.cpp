/*
 * Reads a member's march and works out when it set off from its arrival and travel time.
 */
#include "marches/RallyMemberMarch.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <chrono>

namespace zolt {

RallyMemberMarch::RallyMemberMarch(const engine::Json& data) {
    ReadField(data, "id", ID);
    ReadField(data, "realTime", RealTime);
    std::optional<DateTime> finish = Utils::GetDateValue(data.Find("finishAt"));
    if (!finish) finish = Utils::GetDateValue(data.Find("finishAtDate"));
    if (!finish) return;
    FinishAt = *finish;
    // An arrival at 12:00:00 with 90 seconds of travel gives 11:58:30; the next line stops an
    // oversized travel time from going below the zero date-time.
    InitTime = FinishAt - std::chrono::seconds(RealTime);
    if (InitTime < kZeroDateTime) InitTime = kZeroDateTime;
}

}  // namespace zolt
