// `ItemGoldenScroll`: golden scrolls ("goldenScroll"), a construction requirement: one unit counts
// "amount". Owned: an info row; in the stores
// bought into the inventory only. A plain value, like every item record.
#pragma once

#include "items/ItemRequirement.h"

namespace zolt {

class ItemGoldenScroll : public ItemRequirement {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemGoldenScroll(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    std::string GetIconSpriteName() const override { return "golden_scrolls"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;

protected:
    std::string GetInformation() const override;
};

}  // namespace zolt
