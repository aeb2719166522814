// `ItemLordXp`: lord-experience items ("category" "lordXp"): one unit gives "amount" (1 when
// missing) experience to the hero. `ItemName` is the category, which names the item's terms and
// icon. A plain value, like every item record.
#pragma once

#include "items/Item.h"

#include <string>

namespace zolt {

class ItemLordXp : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemLordXp(const engine::Json& itemObject);

    const std::string& ItemName() const { return m_ItemName; }

private:
    std::string m_ItemName;
};

}  // namespace zolt
