/*
 * Reads a resource item from its record and derives its place, icon, texts and tier from just two
 * values, the resource id and the quantity. The row methods fill the row through the shared
 * helpers and then put the tier background on it. An id without a known resource is kept and ends
 * in an empty icon name.
 */
#include "items/ItemResource.h"

#include "data/ResourcesTypes.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/RecordField.h"
#include "items/ItemTexts.h"
#include "items/UIItem.h"

namespace zolt {

namespace {

// The place of a resource's items among the resource items.
std::int32_t ResourceOffset(std::uint8_t type) {
    // The places follow the English names alphabetically, not the ids, so food (id 4) comes first
    // with 1. An unknown id gets 0 and sorts ahead of them all.
    switch (type) {
        case 1:
            return 4;  // stone
        case 2:
            return 5;  // wood
        case 3:
            return 2;  // iron
        case 4:
            return 1;  // food
        case 5:
            return 3;  // silver
        default:
            return 0;
    }
}

// The resource's name, empty for an id the table has no name for.
std::string ResourceName(std::uint8_t type) {
    const auto& names = ResourcesTypes::names();
    // The id comes straight from the record, so it is checked against the table before it is used
    // as an index.
    return type < names.size() ? names[type] : std::string();
}

}  // namespace

ItemResource::ItemResource(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Type = GetField<std::uint8_t>(itemObject, "resourceType");
    Quantity = QuantityOf(itemObject, "quantity");
    OrderIndex = ResourceOffset(Type);
}

std::string ItemResource::GetIconSpriteName() const {
    switch (Type) {
        case 1:
            return "stone_l";
        case 2:
            return "wood_l";
        case 3:
            return "iron_l";
        case 4:
            return "food_l";
        case 5:
            return "silver_l";
        default:
            return {};
    }
}

std::string ItemResource::GetTitle() const {
    std::string title = Utils::FormatNumber(Quantity) + " " + ResourceName(Type);
    // The fix is applied to the finished title, so number and name are ordered as one text.
    if (engine::LocalizationManager::Instance().IsRight2Left())
        title = engine::LocalizationManager::ApplyRTLfix(title, 30);
    return title;
}

std::string ItemResource::GetDescription() const {
    const std::string amount = Utils::FormatNumber(Quantity);
    const std::string resource = ResourceName(Type);
    return ItemTexts::Format("ItemsResourceDescription",
                             {{"{AMOUNT}", amount}, {"{RESOURCE}", resource}}, 30);
}

void ItemResource::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    UseDisplay(uiItem, useButtonVisible);
    SetBackGroundBasedOnTier(uiItem);
}

void ItemResource::SetItemForBuy(UIItem& uiItem) {
    BuyRowWithUse(uiItem, UseAction(uiItem));
    // Applied last in each row method, over whatever background the row filling leaves.
    SetBackGroundBasedOnTier(uiItem);
}

void ItemResource::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRowSharingUse(uiItem);
    SetBackGroundBasedOnTier(uiItem);
}

Item::ItemTier ItemResource::GetItemTier() const {
    using Limit = ResourceQuantityLimit;
    // Tested from the top down, so each test may assume that the higher ones failed. The middle
    // bound is inclusive and the others are not: 1,500,000 is still Epic, 500,000 is already Epic,
    // and 50,000 is still Normal.
    if (Quantity > static_cast<std::uint32_t>(Limit::Resource_Quantity_Tier3))
        return ItemTier::Legendary;
    if (Quantity >= static_cast<std::uint32_t>(Limit::Resource_Quantity_Tier2))
        return ItemTier::Epic;
    if (Quantity > static_cast<std::uint32_t>(Limit::Resource_Quantity_Tier1))
        return ItemTier::Rare;
    return ItemTier::Normal;
}

}  // namespace zolt
