/*
 * Turns quest rewards and server errors into toasts and does the arithmetic behind the amounts.
 * Single amounts gather in `RewardSums`, whose `Plain` gives rows that `ShowRewardsToast` can
 * take. The sums apply no hero bonus, so experience has to pass through `WithHeroExperience`
 * before it is added.
 */
#include "quests/QuestRewards.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Markup.h"
#include "ui/ScriptLocalization.h"
#include "ui/UINotification.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zolt::quests {

std::int64_t WithHeroExperience(std::int32_t xp) {
    const float bonus = Game::Instance().Bonuses.GetBonusValue(Bonuses::Type::MoreLordXp, true);
    // A bonus of 25 on 200 experience gives 0.25 * 200 = 50, so 250 is returned.
    const float raised = bonus / 100.0f * static_cast<float>(xp);
    // A bonus the server sent as a huge or broken value adds nothing out of range.
    constexpr float kLimit = 9.2e18f;
    std::int64_t extra = 0;
    // NaN and the infinities fail this test and leave `extra` at 0, because converting them to an
    // integer is undefined.
    if (std::isfinite(raised))
        extra = static_cast<std::int64_t>(std::clamp(raised, -kLimit, kLimit));
    return static_cast<std::int64_t>(xp) + extra;
}

void ShowRewardsToast(const Rewards& rewards) {
    ShowRewardsToast(ScriptLocalization::Rewards(), rewards);
}

void ShowRewardsToast(const std::string& title, const Rewards& rewards) {
    UINotification* toasts = UINotification::Instance();
    if (!toasts) {
        engine::Log::Warning("Quest rewards toast not shown: there is no toast keeper");
        return;
    }
    toasts->ShowWithRewards(title, rewards, "quests_icon");
}

void ShowServerError(const Response& response) {
    std::string text;
    if (const engine::Json* message = response.Message.get())
        text = message->IsScalar() ? ConvertJson::ToString(*message) : message->Write();
    ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::Error(),
                           engine::widgets::EscapeSymbols(text), std::string("error_icon"));
}

void RewardSums::Add(std::string_view sprite, std::int64_t amount) {
    // A zero must not open an entry, or the toast would get a "0" row and the sprite would claim
    // its place too early.
    if (amount == 0) return;
    auto found = std::find_if(sums_.begin(), sums_.end(),
                              [sprite](const auto& sum) { return sum.first == sprite; });
    if (found == sums_.end()) {
        sums_.emplace_back(std::string(sprite), amount);
        return;
    }
    found->second += amount;
}

Rewards RewardSums::Plain() const {
    Rewards rows;
    rows.reserve(sums_.size());
    // The rows keep the order of insertion, which is why the sums are a searched vector and not a
    // map.
    for (const auto& [sprite, sum] : sums_) rows.emplace_back(sprite, std::to_string(sum));
    return rows;
}

}  // namespace zolt::quests
