// `ItemBookOfWarPack`: packs of books of war ("bookOfWarPack"): one unit holds "amount" books;
// bought and used at once, never listed as owned. A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemBookOfWarPack : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemBookOfWarPack(const engine::Json& itemObject) {
        ItemCategory = kCategory;
        Quantity = QuantityOf(itemObject, "amount");
    }

    std::string GetIconSpriteName() const override { return "war_scrolls"; }
    // The books it holds, formatted, a space and the `BookOfWar` text.
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Owned packs are never listed: the use button shows as asked, with no action of its own.
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    // Every store row buys and uses at once.
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
};

}  // namespace zolt
