// `CityQuest`: one of the server's running goals for the player's city (build, train, research,
// miscellaneous), as the hub lists them (`GameManager.cityQuests`, `GameManager.recommendedQuest`).
// A plain record built from one quest object and the list it came in; the server replaces the
// whole list by push, so nothing here changes after construction. The requirement object is kept
// as received for the quest guide, which reads its "type", "what" and "level". Main thread.
#pragma once

#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

class CityQuest {
public:
    // The list the quest came in; None is the recommended quest.
    enum class Category : std::int32_t {
        None = 0,
        Completed = 1,
        Train = 2,
        Build = 3,
        Research = 4,
        Miscellaneous = 5
    };
    enum class Reward : std::int32_t {
        Power = 0,
        Experience = 1,
        Loyalty = 2,  // never sent
        Food = 3,
        Stone = 4,
        Iron = 5,
        Wood = 6,
        Silver = 7,
        Gold = 8
    };
    static constexpr std::size_t kRewardSlots = 13;

    // {"id", "isSkippable", "requirement" {"type", "what", "level"}, "rewards" {"power", "xp",
    // "gold", "resources" {"food", "stone", "iron", "wood", "silver"}}}. Missing keys leave 0, no
    // requirement (a null node) and not skippable; only the text "true" makes it skippable.
    CityQuest(const engine::Json& node, Category category);
    CityQuest(const CityQuest& other);
    CityQuest& operator=(const CityQuest& other);
    CityQuest(CityQuest&&) noexcept = default;
    CityQuest& operator=(CityQuest&&) noexcept = default;

    std::int32_t GetID() const { return ID; }
    Category GetQuestCategory() const { return _category; }
    // The amount in one slot; 0 for a slot outside the table.
    std::int32_t GetRewardValue(Reward reward) const;
    // The "requirement" object; a null node when the quest has none.
    const engine::Json& Requirements() const { return m_Requirements; }
    bool Skippable() const { return m_isSkippable; }

    // The term "QuestShortDescription" + the id; in a right-to-left language fixed with lines of
    // at most 50 characters.
    std::string GetShortDescription() const { return GetShortDescription(ID); }
    static std::string GetShortDescription(std::int32_t questId);
    // The term "QuestLongDescription" + the id; empty in a right-to-left language.
    std::string GetLongDescription() const;

private:
    Category _category = Category::None;
    std::int32_t ID = 0;
    std::array<std::int32_t, kRewardSlots> rewards{};
    engine::Json m_Requirements;
    bool m_isSkippable = false;
};

}  // namespace zolt
