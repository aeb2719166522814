// `ItemBookOfWar`: books of war ("bookOfWar"), a construction requirement: one unit counts
// "amount". Owned: an info row; in the stores
// bought into the inventory only. A plain value, like every item record.
#pragma once

#include "items/ItemRequirement.h"

namespace zolt {

class ItemBookOfWar : public ItemRequirement {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemBookOfWar(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    std::string GetIconSpriteName() const override { return "war_scrolls"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;

protected:
    std::string GetInformation() const override;
};

}  // namespace zolt
