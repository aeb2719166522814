// `ItemEquipHeroPreset`: preset-switch items ("equipHeroPreset"): one unit equips a hero preset. A
// plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemEquipHeroPreset : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemEquipHeroPreset(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
