// `ItemStamina`: hero stamina items ("category" "heroStamina"): one unit gives "amount" (0 when
// missing) stamina to the hero. `ItemName` is the category, which names the item's terms. A plain
// value, like every item record.
//
// Only the single-kind amount chooser uses them: an owned row informs (its own title and
// description), every store row buys into the inventory. Nothing follows a use here.
#pragma once

#include "items/Item.h"

#include <string>

namespace zolt {

class ItemStamina : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemStamina(const engine::Json& itemObject);

    const std::string& ItemName() const { return m_ItemName; }

    // "stamina"; the terms `ItemName` + "ItemTitle" and + "ItemDescription" with the points.
    std::string GetIconSpriteName() const override { return "stamina"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;

private:
    std::string m_ItemName;
};

}  // namespace zolt
