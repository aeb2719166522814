// `ItemChangePlayerSide`: side-change items ("changeSide"): one unit changes the player's side. A
// plain value, like every item record.
//
// The side selection spends them; an owned row only informs, every store row buys into the
// inventory.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemChangePlayerSide : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemChangePlayerSide(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
    std::string GetIconSpriteName() const override { return "change_player_side"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
};

}  // namespace zolt
