/*
 * Reads one task object into plain fields and derives its display data from them on request. The
 * requirement's type and what texts together choose the title term, while what alone chooses the
 * sprite.
 */
#include "quests/DailyTask.h"

#include "data/StringExtensions.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

DailyTask::DailyTask(const engine::Json& node) {
    ReadField(node, "id", Id);
    ReadField(node, "status", status_);
    ReadField(node, "points", points_);
    ReadField(node, "progress", Progress);
    if (const engine::Json* rewards = node.Find("rewards"); rewards && !rewards->IsNull()) {
        // Needs points_ to have been read already. The literal indices below must follow the
        // Reward enum, from Food at 1 to Silver at 5.
        rewards_[static_cast<std::size_t>(Reward::Points)] = points_;
        if (const engine::Json* resources = rewards->Find("resources");
            resources && resources->IsObject()) {
            ReadField(*resources, "food", rewards_[1]);
            ReadField(*resources, "stone", rewards_[2]);
            ReadField(*resources, "iron", rewards_[3]);
            ReadField(*resources, "wood", rewards_[4]);
            ReadField(*resources, "silver", rewards_[5]);
        }
    }
    if (const engine::Json* requirement = node.Find("requirement");
        requirement && requirement->IsObject()) {
        ReadField(*requirement, "type", type_);
        ReadField(*requirement, "what", what_);
        ReadField(*requirement, "howMany", HowMany);
    }
}

std::int32_t DailyTask::GetRewardValue(Reward reward) const {
    const auto slot = static_cast<std::size_t>(reward);
    // A negative reward becomes a huge slot after the cast, so it fails the bound and gives 0 like
    // one past the end.
    return slot < rewards_.size() ? rewards_[slot] : 0;
}

std::string DailyTask::GetSpriteName() const {
    const auto sprite = ItemsHandler::DailyTaskSprite(what_);
    return sprite ? std::string(*sprite) : std::string();
}

std::string DailyTask::GetTitle() const {
    // Without a requirement the rule would name the bare "DailyTasks" term (the page's title).
    if (type_.empty() && what_.empty()) return {};
    // For type "destroy" and what "monster", an amount of 3 gives "DailyTasksDestroyMonster" and
    // an amount of 1 gives "DailyTasksDestroyMonsterSingle".
    std::string term = "DailyTasks" + StringExtensions::FirstCharToUpper(type_) +
                       StringExtensions::FirstCharToUpper(what_);
    if (HowMany == 1 && what_ == "monster" && type_ == "destroy") term += "Single";
    std::string text = ScriptLocalization::Translate(term);
    if (text.empty()) return text;
    return ScriptLocalization::Replace(std::move(text), "{AMOUNT}", std::to_string(HowMany));
}

}  // namespace zolt
