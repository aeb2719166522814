/*
 * Checks the player's gold against the offer's price, then leaves the purchase itself to the
 * confirmation callback.
 */
#include "items/UIItemBlackMarket.h"

#include "core/GameManager.h"
#include "items/Item.h"

#include <algorithm>
#include <memory>

namespace zolt {

void UIItemBlackMarket::BuyItem() {
    if (!Item) return;
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->CheckIfEnoughGoldAvailable(Item->GoldCost)) return;
    // The callback holds its own item, price and position, so a row refilled while the player
    // decides cannot change the purchase.
    const std::int32_t price = Item->GoldCost;
    ConfirmGoldSpend(static_cast<std::uint64_t>(std::max(price, 0)),
                     [item = Item, price, position = blackMarketItemOrder] {
                         if (GameManager* hub = GameManager::Instance())
                             hub->BuyBlackMarketItem(item, price, position);
                     });
}

}  // namespace zolt
