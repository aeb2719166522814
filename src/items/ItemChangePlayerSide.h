// `ItemChangePlayerSide`: side-change items ("changeSide"): one unit changes the player's side. A
// plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemChangePlayerSide : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemChangePlayerSide(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
