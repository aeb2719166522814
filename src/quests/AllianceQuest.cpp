/*
 * Copies the fields that the shared ReadTimedQuest extracts into typed members; titles come from
 * the shared TimedQuestTitle.
 */
#include "quests/AllianceQuest.h"

#include "engine/Json.h"

#include <utility>

namespace zolt {

AllianceQuest::AllianceQuest(const engine::Json& node) {
    quests::TimedQuestFields fields = quests::ReadTimedQuest(node, true);
    Id = fields.id;
    TimeNeeded = fields.timeNeeded;
    spriteName = std::move(fields.spriteName);
    QuestStatus = static_cast<Status>(fields.status);
    category_ = static_cast<Category>(fields.category);
    rewards_ = fields.rewards;
}

std::string AllianceQuest::GetTitle() const {
    return quests::TimedQuestTitle(static_cast<std::int32_t>(category_));
}

std::int32_t AllianceQuest::GetRewardValue(Reward reward) const {
    // A negative value turns into a huge size_t, so the one comparison catches both ends and gives
    // 0.
    const auto slot = static_cast<std::size_t>(reward);
    return slot < rewards_.size() ? rewards_[slot] : 0;
}

}  // namespace zolt
