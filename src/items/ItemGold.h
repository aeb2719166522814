// `ItemGold`: gold items ("category" "gold"): one unit gives "amount" gold. A plain value, like
// every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemGold : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Resource;

    explicit ItemGold(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    std::string GetIconSpriteName() const override { return "gold_l"; }
    // The gold formatted, a space and the `Gold` text (fixed as a whole in a right-to-left
    // language, 30 a line).
    std::string GetTitle() const override;
    std::string GetDescription() const override { return {}; }
    // Owned: used from the row. The items window's store cannot buy one (no purchase action);
    // the other lists buy and use it.
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
};

}  // namespace zolt
