// `ItemUpgradeScroll`: upgrade scrolls ("upgradeScroll"), a construction requirement: one unit
// counts "amount". A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemUpgradeScroll : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemUpgradeScroll(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }
};

}  // namespace zolt
