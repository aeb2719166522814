/*
 * Reads a fort's stamina cost and its levels into a map keyed by level number.
 */
#include "map/FortDetails.h"

#include "engine/RecordField.h"
#include "map/MapFields.h"

namespace zolt {

void FortDetails::UpdateDetails(const engine::Json& json) {
    Reset();
    ReadField(json, "staminaCost", StaminaCost);
    const engine::Json* levels = json.Find("levels");
    if (!levels) return;
    for (const auto& member : levels->Members()) {
        const std::int32_t level = map::ReadKey(member.key, "newForts levels");
        if (auto found = Details.find(level); found != Details.end())
            found->second.Update(member.value);  // "3" and "3.0" name one level
        else
            Details.emplace(level, FortLevelDetails(member.value));
    }
}

void FortDetails::Reset() {
    StaminaCost = 0;
    Details.clear();
}

FortLevelDetails& FortDetails::GetLevelDetails(std::int32_t level) {
    // std::map keeps references valid while other levels are added, so the result holds until
    // Reset clears the entries, which UpdateDetails also does.
    return Details[level];
}

}  // namespace zolt
