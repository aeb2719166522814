// `ItemBookOfWarPack`: packs of books of war ("bookOfWarPack"): one unit holds "amount" books;
// bought and used at once, never listed as owned. A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemBookOfWarPack : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemBookOfWarPack(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }
};

}  // namespace zolt
