// The store list's pack rows as a player reads them: each shown row's internal id with its price
// ("101=4,99 €"), in the list's order; the promotional artwork views are not pack rows.
#pragma once

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "store/IAPStoreProduct.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "store/UIStoreProducts.h"

#include <string>
#include <vector>

namespace zolt::test {

inline std::vector<std::string> PackRows(UIStore& store) {
    std::vector<std::string> rows;
    engine::GameObject& table = store.products->grid->gameObject();
    for (std::size_t i = 0; i < table.childCount(); ++i)
        if (auto* row = table.GetChild(i)->GetComponent<UIStoreIAPProduct>();
            row && row->storeProduct)
            rows.push_back(row->storeProduct->ProductBackEndId + "=" + row->priceLabel->text());
    return rows;
}

}  // namespace zolt::test
