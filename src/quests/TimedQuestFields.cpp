/*
 * Turns one quest's JSON object into a flat record and, separately, a rarity number into its
 * title. The reader starts from a zeroed record and fills it field by field, returning what it has
 * as soon as "rewards" or "resources" turns out not to be an object.
 */
#include "quests/TimedQuestFields.h"

#include "engine/ConvertJson.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <string_view>

namespace zolt::quests {

namespace {

std::int32_t StatusFromText(std::string_view text) {
    // Exact texts only: "Started" is not a status.
    if (text == "available") return 1;
    if (text == "started") return 2;
    if (text == "completed") return 3;
    // Any other text, the empty one included, counts as None.
    return 0;
}

}  // namespace

TimedQuestFields ReadTimedQuest(const engine::Json& node, bool withAlliancePoints) {
    TimedQuestFields quest;
    ReadField(node, "id", quest.id);
    ReadField(node, "timeNeeded", quest.timeNeeded);
    // The sprite name is built only when "typeId" was read: 3 gives "bullet_3", while a quest
    // without it keeps an empty name and not "bullet_0".
    if (ReadField(node, "typeId", quest.category))
        quest.spriteName = "bullet_" + std::to_string(quest.category);
    if (const engine::Json* status = node.Find("status"); status && !status->IsNull())
        quest.status = StatusFromText(ConvertJson::ToString(status));

    const engine::Json* rewards = node.Find("rewards");
    if (!rewards || !rewards->IsObject()) return quest;
    ReadField(*rewards, "power", quest.rewards[0]);
    ReadField(*rewards, "xp", quest.rewards[1]);
    // Without the flag slot 8 stays 0 even if the node carries the points.
    if (withAlliancePoints) ReadField(*rewards, "alliancePoints", quest.rewards[8]);
    const engine::Json* resources = rewards->Find("resources");
    if (!resources || !resources->IsObject()) return quest;
    ReadField(*resources, "food", quest.rewards[3]);
    ReadField(*resources, "stone", quest.rewards[4]);
    ReadField(*resources, "iron", quest.rewards[5]);
    ReadField(*resources, "wood", quest.rewards[6]);
    ReadField(*resources, "silver", quest.rewards[7]);
    return quest;
}

std::string TimedQuestTitle(std::int32_t category) {
    switch (category) {
        case 1:
            return ScriptLocalization::BasicDailyQuest();
        case 2:
            return ScriptLocalization::CommonDailyQuest();
        case 3:
            return ScriptLocalization::UncommonDailyQuest();
        case 4:
            return ScriptLocalization::RareDailyQuest();
        case 5:
            return ScriptLocalization::EpicDailyQuest();
        case 6:
            return ScriptLocalization::LegendaryDailyQuest();
        default:
            return {};
    }
}

}  // namespace zolt::quests
