/*
 * Copies the result of the shared timed-quest reader into the quest's own fields, then answers
 * title and reward lookups from them.
 */
#include "quests/DailyQuest.h"

#include "engine/Json.h"

#include <utility>

namespace zolt {

DailyQuest::DailyQuest(const engine::Json& node) {
    quests::TimedQuestFields fields = quests::ReadTimedQuest(node, false);
    Id = fields.id;
    TimeNeeded = fields.timeNeeded;
    spriteName = std::move(fields.spriteName);
    QuestStatus = static_cast<Status>(fields.status);
    category_ = static_cast<Category>(fields.category);
    rewards_ = fields.rewards;
}

std::string DailyQuest::GetTitle() const {
    return quests::TimedQuestTitle(static_cast<std::int32_t>(category_));
}

std::int32_t DailyQuest::GetRewardValue(Reward reward) const {
    const auto slot = static_cast<std::size_t>(reward);
    // A negative value casts to a huge unsigned slot, so this one comparison rejects both ends.
    return slot < rewards_.size() ? rewards_[slot] : 0;
}

}  // namespace zolt
