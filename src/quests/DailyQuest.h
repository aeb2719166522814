// `DailyQuest`: one daily quest the server offers, as the hub lists it (`GameManager.dailyQuests`):
// its id (the key of the start and collect requests), its duration, its rarity with the bullet
// icon, its status and its reward slots. A plain record built from one quest object and replaced
// whole when the server sends the list again; only the status changes in place (a window sets
// Started after a successful start, the completion push sets Completed). Main thread.
#pragma once

#include "quests/TimedQuestFields.h"

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class DailyQuest {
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
        Silver = 7
    };

    // {"id", "timeNeeded", "typeId", "status", "rewards" {"power", "xp", "resources" {"food",
    // "stone", "iron", "wood", "silver"}}}; missing keys leave 0, None or the empty text. Only the
    // exact status texts "available", "started" and "completed" count.
    explicit DailyQuest(const engine::Json& node);

    // The localized title of the rarity; empty for None or an unknown value.
    std::string GetTitle() const;
    std::int32_t GetRewardValue(Reward reward) const;
    Category GetCategory() const { return category_; }

    std::int32_t Id = 0;
    std::int32_t TimeNeeded = 0;  // seconds
    std::string spriteName;       // "bullet_" + the rarity's number
    Status QuestStatus = Status::None;

private:
    Category category_ = Category::None;
    std::array<std::int32_t, quests::kRewardSlots> rewards_{};
};

}  // namespace zolt
