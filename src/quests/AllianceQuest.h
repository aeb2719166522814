// `AllianceQuest`: one alliance quest or one VIP quest the server offers; the hub keeps two lists
// of them (`GameManager.allianceQuests`, `GameManager.vipQuests`). The same record as
// `DailyQuest` (id, duration, rarity and bullet icon, status, reward slots), with one more reward
// slot, the alliance points. Built from one quest object and replaced whole with its list; only
// the status changes in place. Main thread.
#pragma once

#include "quests/TimedQuestFields.h"

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class AllianceQuest {
public:
    enum class Category : std::int32_t {
        None = 0,
        Basic = 1,
        Common = 2,
        Uncommon = 3,
        Rare = 4,
        Epic = 5,
        Legendary = 6
    };
    enum class Status : std::int32_t { None = 0, Available = 1, Started = 2, Completed = 3 };
    enum class Reward : std::int32_t {
        Power = 0,
        Experience = 1,
        Loyalty = 2,
        Food = 3,
        Stone = 4,
        Iron = 5,
        Wood = 6,
        Silver = 7,
        AlliancePoints = 8
    };

    // The keys of `DailyQuest`, and "rewards"."alliancePoints".
    explicit AllianceQuest(const engine::Json& node);

    // The daily quests' title of the rarity; empty for None or an unknown value.
    std::string GetTitle() const;
    std::int32_t GetRewardValue(Reward reward) const;
    Category GetCategory() const { return category_; }

    std::int32_t Id = 0;
    std::int32_t TimeNeeded = 0;  // seconds
    std::string spriteName;
    Status QuestStatus = Status::None;

private:
    Category category_ = Category::None;
    std::array<std::int32_t, quests::kRewardSlots> rewards_{};
};

}  // namespace zolt
