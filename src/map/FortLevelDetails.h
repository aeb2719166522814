// `FortLevelDetails`: one level of a kind of monster fort in the configuration's "newForts": the
// troops recommended for the attack, the alliance gift level, the reward items and the stamina
// cost. Missing keys read as 0 and no rewards. Main thread, like the model.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace zolt {

class FortLevelDetails {
public:
    struct AttackRecommendedTroops {
        std::int32_t Tier = 0;
        std::int32_t Amount = 0;
    };

    FortLevelDetails() = default;
    explicit FortLevelDetails(const engine::Json& json);

    // Reads the level object again: "recommendedTroops" {"tier", "amount"}, "allianceGift",
    // "rewards" (item ids in order) and "staminaCost", which alone is kept when missing.
    void Update(const engine::Json& json);
    // Zero troops and gift level, no rewards; the stamina cost stays.
    void Reset();

    std::int32_t AllianceGiftLevel = 0;
    AttackRecommendedTroops RecommendedTroops;
    std::vector<std::int32_t> Rewards;
    std::int32_t StaminaCost = 0;
};

}  // namespace zolt
