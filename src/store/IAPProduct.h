// `IAPProduct`: one product of the platform store's list, kept by the model root in
// `Game.GameProducts`: its product id and its price as the store localizes it. The list is empty
// until the platform store has answered; the store catalogue waits for it before it copies the
// prices into the packs. `LoadFromStore` asks the platform store about the product ids of the
// configuration's packs (`Game.GameStorePacks`, each id once) and replaces the list with its
// answer, then runs `answered` (when given); a store that never answers leaves it empty and never
// runs it. A plain value; main thread.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zolt {

class IAPProduct {
public:
    IAPProduct(std::string productId, std::string price)
        : productId(std::move(productId)), price(std::move(price)) {}

    static void LoadFromStore(std::function<void()> answered = {});

    std::string productId;
    std::string price;
};

}  // namespace zolt
