// `ItemVipItem`: VIP items, of points ("category" "vipPoints": one unit gives "amount" VIP points)
// and of time (any other category the factory maps here, "vipTime": one unit gives "seconds" of
// VIP time). `ItemName` is the category, which names the item's terms and icons; `Quantity` is 1
// when the key is missing. A plain value, like every item record.
//
// Rows: the tier background and the big value label (points in thousands units, time as a short
// time) in every row; an owned row uses, the store rows buy with use or buy and use. An accepted
// use shows the notice of one unit's points or time and counts towards the value-player score.
#pragma once

#include "items/Item.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zolt {

class ItemVipItem : public Item {
public:
    // The points and the durations that bound the tiers.
    enum class VipItemQuantityLimit : std::uint32_t { VipItem_Normal = 1000, VipItem_Rare = 50000 };
    enum class VipItemDurationLimit : std::uint32_t {
        VipItem_Normal = 86400,
        VipItem_Rare = 604800,
    };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemVipItem(const engine::Json& itemObject);

    const std::string& ItemName() const { return m_ItemName; }
    // A points item; every other one counts time.
    bool IsPoints() const;

    // `ItemName` followed by 1, 2 or 3 by the tier; the terms `ItemName` + "ItemTitle" and
    // + "ItemDescription" with the points or the time filled in.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    // Points: Normal up to 1,000, Rare up to 50,000, Epic above. Time: Normal up to a day, Rare
    // up to a week, Epic above.
    ItemTier GetItemTier() const override;
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

    // The big value label.
    void SetUpSprites(UIItem& uiItem) const;
    // Nothing stands in the way of a VIP item's use: runs `action` at once.
    void HandleItemIfPossible(UIItem& uiItem, const std::function<void()>& action) const;

private:
    std::string m_ItemName;
};

}  // namespace zolt
