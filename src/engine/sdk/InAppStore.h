// `InAppStore`: the stand-in for the platform's in-app store, which tells the application, for
// the product ids it asks about, each product's price as a localized text ("4,99 €"), and sells
// a product. Headless: the driver and tests list the products the store sells (`SetProduct`) and
// script how it answers.
//
// A product request answers, by default at once (before `RequestProducts` returns), with the
// sold products among the ids asked, in the order asked, each once; an id the store does not
// sell is left out. With `Answer::Late` it waits until `DeliverLate` (the store answers a while
// after); with `Answer::Never` (also `SetAvailable(false)`, a phone without a store account) the
// request stays unanswered for good.
//
// A purchase answers at once with the scripted outcome (`SetPurchaseOutcome`, Purchased by
// default); a product the store does not sell fails. What a purchase gives the player is the
// game server's business: the store only reports the outcome. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

class InAppStore {
public:
    struct Product {
        std::string productId;
        std::string price;
    };
    using Handler = std::function<void(std::vector<Product>)>;

    enum class Answer { AtOnce, Late, Never };
    enum class PurchaseOutcome { Purchased, Cancelled, Failed };
    using PurchaseHandler = std::function<void(PurchaseOutcome)>;

    static void RequestProducts(const std::vector<std::string>& productIds, Handler handler);
    static void Purchase(std::string_view productId, PurchaseHandler handler);

    // --- the driver's and tests' controls
    // Sells the product at that price text (replacing an earlier price).
    static void SetProduct(std::string productId, std::string price);
    static void SetAvailable(bool available);  // false: Answer::Never
    static void SetAnswer(Answer answer);
    // Answers the requests held by Answer::Late, oldest first, with the prices of now.
    static void DeliverLate();
    static void SetPurchaseOutcome(PurchaseOutcome outcome);
    static int RequestCount();
    // The purchases asked for, product ids in order.
    static std::vector<std::string> Purchases();
    // Nothing sold, answers at once, purchases succeed, nothing counted or held.
    static void Reset();
};

// "Purchased", "Cancelled", "Failed".
std::string_view ToString(InAppStore::PurchaseOutcome outcome);

}  // namespace zolt::engine::sdk
