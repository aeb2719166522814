// `ItemRefreshQuests`: quest-refresh items ("category" "refreshMissions") for the daily, alliance
// or VIP quests (`QuestType`, from "type": "daily", "alliance", "vip", compared exactly; any other
// text or none `None`); `Quantity` is "amount". `ActionType` is what the item's owned row offers
// (the info, a use, or nothing beyond the purchase), set by the list that shows it. A plain
// value, like every item record.
#pragma once

#include "items/Item.h"
#include "items/ItemKindTypes.h"

#include <cstdint>
#include <string>

namespace zolt {

class ItemRefreshQuests : public Item {
public:
    using Type = RefreshQuestsType;
    enum class ActionButton : std::int32_t { Info = 0, Use = 1, BuyAndUse = 2 };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemRefreshQuests(const engine::Json& itemObject);

    Type QuestType() const { return m_QuestType; }

    // "refresh_" and the quest type's name ("refresh_Daily"); the terms "Refresh" + name +
    // "MissionsItemTitle" and "...Description".
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // By `ActionType`: the info button (its own title and description), a use of one unit that
    // goes back one window first, or nothing beyond the base display.
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    // The purchase buys and uses one unit through `BuyAndUse`, bypassing the quantity chooser.
    void SetItemForBuyAndUse(UIItem& uiItem) override;

    // The tap sound, the gold check, then back one window and one unit bought and used.
    void BuyAndUse();

    ActionButton ActionType = ActionButton::Info;

private:
    Type m_QuestType = Type::None;
};

}  // namespace zolt
