// `ItemResetHeroPreset`: hero-preset reset items ("resetHeroPreset"): one unit clears a hero preset
// slot. A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemResetHeroPreset : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemResetHeroPreset(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
