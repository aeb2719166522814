// `ItemChangeName`: rename items ("changeName"): one unit renames the player. A plain value, like
// every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemChangeName : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemChangeName(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
