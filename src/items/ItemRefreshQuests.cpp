#include "items/ItemRefreshQuests.h"

#include "session/RecordField.h"

#include <string>

namespace zolt {

ItemRefreshQuests::ItemRefreshQuests(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Quantity = QuantityOf(itemObject, "amount");
    const std::string type = GetField<std::string>(itemObject, "type");
    if (type == "daily")
        m_QuestType = Type::Daily;
    else if (type == "alliance")
        m_QuestType = Type::Alliance;
    else if (type == "vip")
        m_QuestType = Type::Vip;
}

}  // namespace zolt
