// The black-market window's offer rows in list order, and each as "slot=item id".
#pragma once

#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/UIItemBlackMarket.h"
#include "store/UIBlackMarket.h"

#include <string>
#include <vector>

namespace zolt::test {

// Takes direct children of the grid only and skips any without the component. The pointers are
// borrowed from the scene, so use them before the rows are destroyed.
inline std::vector<UIItemBlackMarket*> BlackMarketRows(UIBlackMarket& market) {
    std::vector<UIItemBlackMarket*> rows;
    engine::GameObject& grid = market.grid->gameObject();
    for (std::size_t k = 0; k < grid.childCount(); ++k)
        if (auto* row = grid.GetChild(k)->GetComponent<UIItemBlackMarket>()) rows.push_back(row);
    return rows;
}

// Order "2" and item id "57" give "2=57". Each row must already have its Item, which is
// dereferenced unchecked.
inline std::vector<std::string> BlackMarketSlots(UIBlackMarket& market) {
    std::vector<std::string> slots;
    for (const auto* row : BlackMarketRows(market))
        slots.push_back(row->blackMarketItemOrder + "=" + row->Item->Id);
    return slots;
}

}  // namespace zolt::test
