// `ItemRefreshQuests`: quest-refresh items ("category" "refreshMissions") for the daily, alliance
// or VIP quests (`QuestType`, from "type": "daily", "alliance", "vip", compared exactly; any other
// text or none `None`); `Quantity` is "amount". `ActionType` is what the item's owned row offers
// (the info, a use, or nothing beyond the purchase), set by the list that shows it. A plain
// value, like every item record.
#pragma once

#include "items/Item.h"
#include "items/ItemKindTypes.h"

#include <cstdint>

namespace zolt {

class ItemRefreshQuests : public Item {
public:
    using Type = RefreshQuestsType;
    enum class ActionButton : std::int32_t { Info = 0, Use = 1, BuyAndUse = 2 };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemRefreshQuests(const engine::Json& itemObject);

    Type QuestType() const { return m_QuestType; }

    ActionButton ActionType = ActionButton::Info;

private:
    Type m_QuestType = Type::None;
};

}  // namespace zolt
