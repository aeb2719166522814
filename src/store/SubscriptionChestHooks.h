// The two chest windows the subscription indicator opens, in slots those windows fill when the
// game scene is built (or a test fills). Each shows its window through the modal stack, hiding
// any modal shown, for the indicator's `CurrentActiveSubscription`. Main thread only. An empty
// slot does nothing (the indicator logs it).
#pragma once

#include <functional>

namespace zolt {

class SubscriptionChestHooks {
public:
    // The chest of an auto-renewable subscription (`UIModals.autoRenewableSubscriptionChestDetails`).
    static inline std::function<void()> ShowAutoRenewableChest;
    // The plain monthly chest (`UIModals.subscriptionPackModal`).
    static inline std::function<void()> ShowMonthlyChest;

    // Empties every slot (tests).
    static void Reset() {
        ShowAutoRenewableChest = nullptr;
        ShowMonthlyChest = nullptr;
    }
};

}  // namespace zolt
