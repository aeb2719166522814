// `ItemGold`: gold items ("category" "gold"): one unit gives "amount" gold. A plain value, like
// every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemGold : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Resource;

    explicit ItemGold(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }
};

}  // namespace zolt
