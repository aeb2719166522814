// `ItemStamina`: hero stamina items ("category" "heroStamina"): one unit gives "amount" (0 when
// missing) stamina to the hero. `ItemName` is the category, which names the item's terms. A plain
// value, like every item record.
#pragma once

#include "items/Item.h"

#include <string>

namespace zolt {

class ItemStamina : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemStamina(const engine::Json& itemObject);

    const std::string& ItemName() const { return m_ItemName; }

private:
    std::string m_ItemName;
};

}  // namespace zolt
