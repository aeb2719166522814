/*
 * Answers product and purchase requests from a table of prices and a scripted mode held in one
 * unlocked static state. A product request is counted, then answered, held or dropped according to
 * the mode; held ones keep their ids and handler until they are delivered. Prices are looked up at
 * the moment of answering, so a held request sees products added since it was made. Purchases
 * don't depend on that mode and are answered immediately.
 */
#include "engine/sdk/InAppStore.h"

#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Held {
    std::vector<std::string> productIds;
    InAppStore::Handler handler;
};

struct State {
    // The transparent comparator lets Purchase look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> prices;
    InAppStore::Answer answer = InAppStore::Answer::AtOnce;
    InAppStore::PurchaseOutcome outcome = InAppStore::PurchaseOutcome::Purchased;
    int requests = 0;
    std::vector<Held> held;
    std::vector<std::string> purchases;
};

State& TheState() {
    static State state;
    return state;
}

// With "a" and "b" sold, asking for b, x, b, a gives b, a: the unknown id is skipped and the
// repeated one is kept at its first place.
std::vector<InAppStore::Product> Sold(const std::vector<std::string>& productIds) {
    const State& state = TheState();
    std::vector<InAppStore::Product> products;
    for (const std::string& id : productIds) {
        const auto sold = state.prices.find(id);
        if (sold == state.prices.end()) continue;
        const bool listed = std::any_of(products.begin(), products.end(),
                                        [&id](const auto& p) { return p.productId == id; });
        if (!listed) products.push_back({id, sold->second});
    }
    return products;
}

}  // namespace

std::string_view ToString(InAppStore::PurchaseOutcome outcome) {
    switch (outcome) {
        case InAppStore::PurchaseOutcome::Purchased:
            return "Purchased";
        case InAppStore::PurchaseOutcome::Cancelled:
            return "Cancelled";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumerators.
        case InAppStore::PurchaseOutcome::Failed:
            break;
    }
    return "Failed";
}

void InAppStore::RequestProducts(const std::vector<std::string>& productIds, Handler handler) {
    State& state = TheState();
    ++state.requests;
    switch (state.answer) {
        case Answer::Never:
            Log::Info("InAppStore: no store on this device; the product list stays unanswered");
            return;
        case Answer::Late:
            // The ids are copied because the caller's vector may be gone by the time the request
            // is delivered.
            state.held.push_back({productIds, std::move(handler)});
            return;
        case Answer::AtOnce:
            break;
    }
    if (handler) handler(Sold(productIds));
}

void InAppStore::DeliverLate() {
    // The list is emptied before any handler runs. A handler that makes another request in Late
    // mode adds to the fresh list, which neither disturbs this loop nor gets answered before the
    // next DeliverLate.
    std::vector<Held> held = std::exchange(TheState().held, {});
    for (Held& request : held)
        if (request.handler) request.handler(Sold(request.productIds));
}

void InAppStore::Purchase(std::string_view productId, PurchaseHandler handler) {
    State& state = TheState();
    // Recorded before the outcome is known, so cancelled and failed purchases are listed too.
    state.purchases.emplace_back(productId);
    const bool sold = state.prices.find(productId) != state.prices.end();
    const PurchaseOutcome outcome = sold ? state.outcome : PurchaseOutcome::Failed;
    Log::Info("InAppStore: purchase of \"{}\": {}", productId, ToString(outcome));
    if (handler) handler(outcome);
}

void InAppStore::SetProduct(std::string productId, std::string price) {
    TheState().prices.insert_or_assign(std::move(productId), std::move(price));
}

void InAppStore::SetAvailable(bool available) {
    // Passing true selects AtOnce even if Late was set before. Requests already held stay held.
    TheState().answer = available ? Answer::AtOnce : Answer::Never;
}

void InAppStore::SetAnswer(Answer answer) {
    TheState().answer = answer;
}

void InAppStore::SetPurchaseOutcome(PurchaseOutcome outcome) {
    TheState().outcome = outcome;
}

int InAppStore::RequestCount() {
    return TheState().requests;
}

std::vector<std::string> InAppStore::Purchases() {
    return TheState().purchases;
}

void InAppStore::Reset() {
    // Held requests are discarded without their handlers being called.
    TheState() = State();
}

}  // namespace zolt::engine::sdk
