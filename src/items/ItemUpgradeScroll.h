// `ItemUpgradeScroll`: upgrade scrolls ("upgradeScroll"), a construction requirement: one unit
// counts "amount". Owned: an info row; in the stores
// bought into the inventory only. A plain value, like every item record.
#pragma once

#include "items/ItemRequirement.h"

namespace zolt {

class ItemUpgradeScroll : public ItemRequirement {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemUpgradeScroll(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    std::string GetIconSpriteName() const override { return "upgrade_scrolls"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;

protected:
    std::string GetInformation() const override;
};

}  // namespace zolt
