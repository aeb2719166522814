// `ItemResetHeroSkills`: skill-reset items ("resetHeroSkills"): one unit resets the hero's skill
// tree. A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemResetHeroSkills : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemResetHeroSkills(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
