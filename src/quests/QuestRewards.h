// What the collect operations of the city and timed quests share: the rows of their rewards
// toast, the experience a hero's bonus raises, and the running sums of a collect-all. Internal to
// the quests. Main thread.
#pragma once

#include "data/Utils.h"
#include "quests/AllianceQuest.h"
#include "quests/CityQuest.h"
#include "session/Response.h"
#include "ui/UINotificationItemWRewards.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zolt::quests {

// `xp` plus the hero's experience bonus (MoreLordXp, with the hero's share): xp + the truncation
// of bonus / 100 * xp, worked in single precision; kept inside the 64-bit range.
std::int64_t WithHeroExperience(std::int32_t xp);

// The rewards toast titled `Rewards` (or `title`) with the quests icon.
void ShowRewardsToast(const Rewards& rewards);
void ShowRewardsToast(const std::string& title, const Rewards& rewards);

// The toast `Error` with the reply's message (its text, or its JSON when it is no plain value)
// escaped, since the label reads markup, and the error icon.
void ShowServerError(const Response& response);

// A quest's rewards in the toast's order, each as (sprite, amount) with the amount the quest
// gives: power, experience, food, iron, loyalty, silver, stone, wood, then the gold of a city
// quest or the alliance points of an alliance (or VIP) quest.
template <typename Quest, typename Add>
void ForEachReward(const Quest& quest, Add&& add) {
    using Reward = typename Quest::Reward;
    add("power_s", quest.GetRewardValue(Reward::Power));
    add("xp_s", quest.GetRewardValue(Reward::Experience));
    add("food_s", quest.GetRewardValue(Reward::Food));
    add("iron_s", quest.GetRewardValue(Reward::Iron));
    add("loyalty_s", quest.GetRewardValue(Reward::Loyalty));
    add("silver_s", quest.GetRewardValue(Reward::Silver));
    add("stone_s", quest.GetRewardValue(Reward::Stone));
    add("wood_s", quest.GetRewardValue(Reward::Wood));
    if constexpr (std::is_same_v<Quest, CityQuest>)
        add("gold_s", quest.GetRewardValue(Reward::Gold));
    else if constexpr (std::is_same_v<Quest, AllianceQuest>)
        add("alliance_points", quest.GetRewardValue(Reward::AlliancePoints));
}

// The rows of one collected quest: its non-zero amounts with group separators, the experience
// raised by the hero's bonus.
template <typename Quest>
Rewards CollectedRewards(const Quest& quest) {
    Rewards rows;
    ForEachReward(quest, [&rows](std::string_view sprite, std::int32_t amount) {
        const std::int64_t shown = sprite == "xp_s" ? WithHeroExperience(amount) : amount;
        if (shown != 0) rows.emplace_back(std::string(sprite), Utils::FormatNumber(shown));
    });
    return rows;
}

// Sums per sprite name, the rows in the order their names first had an amount.
class RewardSums {
public:
    void Add(std::string_view sprite, std::int64_t amount);
    // Each sum as plain decimal digits (no group separators).
    Rewards Plain() const;

private:
    std::vector<std::pair<std::string, std::int64_t>> sums_;
};

}  // namespace zolt::quests
