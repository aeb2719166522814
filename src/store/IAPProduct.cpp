/*
 * Asks the platform store for the configured packs' products and puts the answer into the model
 * root.
 */
#include "store/IAPProduct.h"

#include "core/Game.h"
#include "engine/sdk/InAppStore.h"
#include "store/GameStorePack.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zolt {

void IAPProduct::LoadFromStore(std::function<void()> answered) {
    std::vector<std::string> ids;
    // Ids keep the order of their first appearance: a, b, a is asked as a, b.
    for (const auto& pack : Game::Instance().GameStorePacks)
        if (pack && std::find(ids.begin(), ids.end(), pack->ExternalId) == ids.end())
            ids.push_back(pack->ExternalId);
    engine::sdk::InAppStore::RequestProducts(
        ids, [answered = std::move(answered)](std::vector<engine::sdk::InAppStore::Product> products) {
            std::vector<std::shared_ptr<IAPProduct>> list;
            for (auto& product : products)
                list.push_back(std::make_shared<IAPProduct>(std::move(product.productId),
                                                            std::move(product.price)));
            // The list is replaced before `answered` runs, so the callback already sees the new
            // prices. An empty answer empties the list and still runs it.
            Game::Instance().GameProducts = std::move(list);
            if (answered) answered();
        });
}

}  // namespace zolt
