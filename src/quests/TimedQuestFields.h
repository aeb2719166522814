// The fields that a daily quest and an alliance (or VIP) quest read alike from one quest object:
// "id", "timeNeeded", "typeId" (the rarity and the bullet icon), "status" and "rewards". The two
// records differ only in their reward slots, so they share this reader. Internal to the quests.
#pragma once

#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <string>

namespace zolt::quests {

// The reward slots of both records: Power 0, Experience 1, Loyalty 2, Food 3, Stone 4, Iron 5,
// Wood 6, Silver 7, AlliancePoints 8 (alliance and VIP quests only). Loyalty is never sent.
inline constexpr std::size_t kRewardSlots = 10;

struct TimedQuestFields {
    std::int32_t id = 0;
    std::int32_t timeNeeded = 0;
    std::int32_t category = 0;  // "typeId"; 0 when absent
    std::string spriteName;     // "bullet_" + "typeId"; empty when absent
    std::int32_t status = 0;    // None 0, Available 1, Started 2, Completed 3
    std::array<std::int32_t, kRewardSlots> rewards{};
};

// Reads `node`; "rewards"."alliancePoints" fills slot 8 only when `withAlliancePoints`.
TimedQuestFields ReadTimedQuest(const engine::Json& node, bool withAlliancePoints);

// The localized title of a rarity (Basic 1 to Legendary 6; anything else: empty).
std::string TimedQuestTitle(std::int32_t category);

}  // namespace zolt::quests
