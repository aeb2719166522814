// `ItemResetHeroSkills`: skill-reset items ("resetHeroSkills"): one unit resets the hero's skill
// tree. A plain value, like every item record.
//
// Every use from a row asks first (the shared confirmation dialog); an accepted use clears the
// hero's skill tree locally and says so. The skill tree's own reset does not pass through here.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemResetHeroSkills : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemResetHeroSkills(const engine::Json& /*itemObject*/) {
        ItemCategory = kCategory;
        Quantity = 1;
    }

    bool CanUseMultiple() const override { return false; }
    std::string GetIconSpriteName() const override { return "resetHeroSkillTree"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

    // The confirmation in front of the row's use, and of its buy and use; cancel only closes it.
    static void CheckForConfirmationBeforeUse(UIItem& uiItem);
    static void CheckForConfirmationBeforeBuyAndUse(UIItem& uiItem);
};

}  // namespace zolt
