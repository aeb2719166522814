// `ItemChangeName`: rename items ("changeName"): one unit renames the player. A plain value, like
// every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemChangeName : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemChangeName(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }

    // An owned row only informs; the store rows buy, or buy and use, one unit.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
};

}  // namespace zolt
