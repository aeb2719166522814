// `ItemMarchSpeedUp`: march speed-ups ("category" "marchSpeedUp"): one unit speeds a running
// march up by `Quantity` percent, the record's "multiplier" times 100 taken in double precision
// and truncated toward zero (0.29 gives 28). Used one unit at a time, on a march's timer. A plain
// value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemMarchSpeedUp : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Speedup;

    explicit ItemMarchSpeedUp(const engine::Json& itemObject);

    bool CanUseMultiple() const override { return false; }
    // "march_boots_special" for 70 %, else "march_boots"; the texts name the percent.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Every row shows the percent in the corner label, on the base background. The buy row has
    // no use button (enabled only while one is owned).
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    // Leaves the speed-up window it was used from.
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;
};

}  // namespace zolt
