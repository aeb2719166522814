// `ItemRequirement`: what the three construction-requirement items (books of war, golden and
// upgrade scrolls) share: an info row when owned, and in every store list a row that only buys
// into the inventory (never used at purchase). Each kind names its icon and texts. A plain value,
// like every item record.
#pragma once

#include "items/Item.h"

#include <string>

namespace zolt {

class ItemRequirement : public Item {
public:
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;

protected:
    // The info dialog's text; its title is the item's title.
    virtual std::string GetInformation() const = 0;
};

}  // namespace zolt
