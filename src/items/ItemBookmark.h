// `ItemBookmark`: bookmark-slot items ("bookmarkSlots"): one unit adds "amount" map bookmark slots.
// A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemBookmark : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemBookmark(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
