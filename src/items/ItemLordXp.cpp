/*
 * Builds a lord-experience item from its JSON record, keeping the category as its name.
 */
#include "items/ItemLordXp.h"

#include "engine/RecordField.h"

namespace zolt {

ItemLordXp::ItemLordXp(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    m_ItemName = GetField<std::string>(itemObject, "category");
    Quantity = QuantityOf(itemObject, "amount", 1);
}

}  // namespace zolt
