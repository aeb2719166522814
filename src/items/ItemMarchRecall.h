// `ItemMarchRecall`: march-recall items ("marchRecall"): one unit calls a march home at once; the
// march windows spend them. A plain value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemMarchRecall : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::War;

    explicit ItemMarchRecall(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    // An owned row only informs; the store rows buy, or buy and use, one unit.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
};

}  // namespace zolt
