// `ItemLordXp`: lord-experience items ("category" "lordXp"): one unit gives "amount" (1 when
// missing) experience to the hero. `ItemName` is the category, which names the item's terms and
// icon. A plain value, like every item record.
//
// Rows: the epic background and the big value label (thousands units) in every row; an owned row
// uses, the store rows buy with use or buy and use. An accepted use shows the notice of one
// unit's experience.
#pragma once

#include "items/Item.h"

#include <functional>
#include <string>

namespace zolt {

class ItemLordXp : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemLordXp(const engine::Json& itemObject);

    const std::string& ItemName() const { return m_ItemName; }

    // "lordXpItem"; the terms `ItemName` + "ItemTitle" and + "ItemDescription" with the points.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    ItemTier GetItemTier() const override { return ItemTier::Epic; }
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

    // The big value label.
    void SetUpSprites(UIItem& uiItem) const;
    // Runs `action` at once.
    void HandleItemIfPossible(UIItem& uiItem, const std::function<void()>& action) const;

private:
    std::string m_ItemName;
};

}  // namespace zolt
