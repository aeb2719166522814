// `ItemVipItem`: VIP items, of points ("category" "vipPoints": one unit gives "amount" VIP points)
// and of time (any other category the factory maps here, "vipTime": one unit gives "seconds" of
// VIP time). `ItemName` is the category, which names the item's terms and icons; `Quantity` is 1
// when the key is missing. A plain value, like every item record.
#pragma once

#include "items/Item.h"

#include <cstdint>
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

private:
    std::string m_ItemName;
};

}  // namespace zolt
