/*
 * Fills a stamina item's name and points from its record at construction.
 */
#include "items/ItemStamina.h"

#include "engine/RecordField.h"

namespace zolt {

ItemStamina::ItemStamina(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    ReadField(itemObject, "category", m_ItemName);
    Quantity = QuantityOf(itemObject, "amount");
}

}  // namespace zolt
