/*
 * Reads a VIP record, whose category decides which key holds the quantity.
 */
#include "items/ItemVipItem.h"

#include "engine/RecordField.h"

namespace zolt {

ItemVipItem::ItemVipItem(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    m_ItemName = GetField<std::string>(itemObject, "category");
    // `IsPoints` compares `m_ItemName`, so the name must be set first.
    Quantity = QuantityOf(itemObject, IsPoints() ? "amount" : "seconds", 1);
}

bool ItemVipItem::IsPoints() const {
    return m_ItemName ==
           ItemsHandler::ItemCategoryTypeName(ItemsHandler::ItemCategoryTypeNames::vipPoints);
}

}  // namespace zolt
