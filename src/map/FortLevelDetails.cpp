/*
 * Reads one fort level from JSON, clearing earlier values first.
 */
#include "map/FortLevelDetails.h"

#include "engine/RecordField.h"

namespace zolt {

FortLevelDetails::FortLevelDetails(const engine::Json& json) {
    Update(json);
}

void FortLevelDetails::Update(const engine::Json& json) {
    Reset();
    if (const engine::Json* troops = json.Find("recommendedTroops")) {
        ReadField(*troops, "tier", RecommendedTroops.Tier);
        ReadField(*troops, "amount", RecommendedTroops.Amount);
    }
    ReadField(json, "allianceGift", AllianceGiftLevel);
    // The ids are appended, so the Reset above is what keeps a second Update from adding to the
    // first one's list; a missing key leaves it empty.
    if (const engine::Json* rewards = json.Find("rewards")) {
        for (const engine::Json& reward : rewards->Elements())
            Rewards.push_back(GetValue<std::int32_t>(&reward, "rewards"));
    }
    ReadField(json, "staminaCost", StaminaCost);
}

void FortLevelDetails::Reset() {
    RecommendedTroops = {};
    AllianceGiftLevel = 0;
    Rewards.clear();
}

}  // namespace zolt
