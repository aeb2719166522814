// `IAPStoreProduct`: one store pack as the store shows it (`Game.InAppPurchaseStoreItems`). For
// now what the item rows read: the pack's product id, by which a promotional item finds the pack
// that offers it, and its shown name; the store builds the rest from the server's pack record.
// A plain value; main thread, like the model.
#pragma once

#include <string>

namespace zolt {

class IAPStoreProduct {
public:
    std::string ProductId;
    std::string PackName;
};

}  // namespace zolt
