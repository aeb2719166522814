// `ItemGoldenScroll`: golden scrolls ("goldenScroll"), a construction requirement: one unit counts
// "amount". A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemGoldenScroll : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemGoldenScroll(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }
};

}  // namespace zolt
