#include "engine/sdk/InAppStore.h"

#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct State {
    std::map<std::string, std::string, std::less<>> prices;
    bool available = true;
    int requests = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void InAppStore::RequestProducts(const std::vector<std::string>& productIds, Handler handler) {
    State& state = TheState();
    ++state.requests;
    if (!state.available) {
        Log::Info("InAppStore: no store on this device; the product list stays unanswered");
        return;
    }
    std::vector<Product> products;
    for (const std::string& id : productIds) {
        const auto sold = state.prices.find(id);
        if (sold == state.prices.end()) continue;
        const bool listed = std::any_of(products.begin(), products.end(),
                                        [&id](const Product& p) { return p.productId == id; });
        if (!listed) products.push_back({id, sold->second});
    }
    if (handler) handler(std::move(products));
}

void InAppStore::SetProduct(std::string productId, std::string price) {
    TheState().prices.insert_or_assign(std::move(productId), std::move(price));
}

void InAppStore::SetAvailable(bool available) {
    TheState().available = available;
}

int InAppStore::RequestCount() {
    return TheState().requests;
}

void InAppStore::Reset() {
    TheState() = State();
}

}  // namespace zolt::engine::sdk
