// `ItemResource`: resource items ("category" "resources"): one unit gives `Quantity` ("quantity")
// of the resource `Type` ("resourceType", the resource ids 1 Stone, 2 Wood, 3 Iron, 4 Food,
// 5 Silver). Sorted Food, Iron, Silver, Stone, Wood within the resource items. A plain value,
// like every item record.
#pragma once

#include "items/Item.h"

#include <cstdint>

namespace zolt {

class ItemResource : public Item {
public:
    // The amounts that bound the tiers.
    enum class ResourceQuantityLimit : std::uint32_t {
        Resource_Quantity_Tier1 = 50000,
        Resource_Quantity_Tier2 = 500000,
        Resource_Quantity_Tier3 = 1500000,
    };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Resource;

    explicit ItemResource(const engine::Json& itemObject);

    // The resource's icon ("stone_l" ... "silver_l"; none for another id); the title
    // "<quantity> <resource>"; the description `ItemsResourceDescription`. A resource id without a
    // name (0, or above 6) reads an empty name.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Every row shows the tier background. The store's buy row offers the use of an owned unit
    // beside the purchase; the buy-and-use row has no use button of its own.
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    // Above 1,500,000 Legendary, from 500,000 Epic, above 50,000 Rare, else Normal.
    ItemTier GetItemTier() const override;

    std::uint8_t Type = 0;  // the resource id; 0 outside 0 to 255
};

}  // namespace zolt
