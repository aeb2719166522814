// `InAppStore`: the stand-in for the platform's in-app store, which tells the application, for
// the product ids it asks about, each product's price as a localized text ("4,99 €"). Headless:
// the driver and tests list the products the store sells (`SetProduct`); a request answers at
// once, before `RequestProducts` returns, with the sold products among the ids asked, in the
// order asked, each once; an id the store does not sell is left out. A store set unavailable
// keeps its requests unanswered, as a phone without a store account does. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zolt::engine::sdk {

class InAppStore {
public:
    struct Product {
        std::string productId;
        std::string price;
    };
    using Handler = std::function<void(std::vector<Product>)>;

    static void RequestProducts(const std::vector<std::string>& productIds, Handler handler);

    // --- the driver's and tests' controls
    // Sells the product at that price text (replacing an earlier price).
    static void SetProduct(std::string productId, std::string price);
    static void SetAvailable(bool available);
    static int RequestCount();
    // Nothing sold, available, no requests counted.
    static void Reset();
};

}  // namespace zolt::engine::sdk
