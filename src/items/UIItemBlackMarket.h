// `UIItemBlackMarket`: the black market's row: an item row whose purchase buys its one offer at
// the offer's price from the offer's position, with no quantity chooser. The store's black-market
// list fills the fields below and binds both purchase buttons to `BuyItem`. Main thread only.
#pragma once

#include "items/UIItem.h"

#include <string>

namespace zolt {

class UIItemBlackMarket : public UIItem {
public:
    engine::Ref<engine::widgets::Label> previousItemCost;    // the offer's earlier price
    engine::Ref<engine::widgets::Label> itemCostExclussive;  // the price of an exclusive offer
    engine::Ref<engine::GameObject> exclussiveContainer;     // shown for an exclusive offer
    engine::Ref<engine::widgets::Button> exclussivePurchaseButton;
    // The offer's position: "firstItem", "secondItem", "thirdItem" or "fourthItem".
    std::string blackMarketItemOrder;

    // After the gold check, the offer bought at its price; from 90 % of the gold or 5000 on,
    // only once the player confirms.
    void BuyItem() override;
};

}  // namespace zolt
