// `UISubscriptionIndicator` (`uiScripts.uiSubscriptionIndicator`): the city view's chest button.
// While a subscription's daily chest waits it shows and opens that chest's window (the
// auto-renewable or the monthly one, through `SubscriptionChestHooks`, chosen at the tap); it
// remembers that subscription in `CurrentActiveSubscription`, which the chest windows collect.
// With no chest waiting it points an account younger than two days at the store's subscription
// offers, and otherwise hides.
//
// `CheckForActiveSubscriptions` (after the login's subscriptions and every subscription push)
// sets the icon (the Halloween chest during that event) and restarts the chest check, at once and
// then every second; the check takes the first uncollected subscription in pack-id order, expired
// or not. Hiding the indicator stops the check, lets it show again on the next check (so a hide
// by the login reset does not lose a waiting chest) and asks the city view's account-link button
// to re-evaluate itself. The account's age is the server-corrected now minus `User.CreatedAt`,
// both universal time, so the device's time zone does not move the two-day window. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>

namespace zolt {

class Subscription;

class UISubscriptionIndicator : public engine::Component {
public:
    static constexpr const char* kCheck = "SetActiveSubscription";
    static constexpr std::int32_t kNewAccountDays = 2;

    engine::Ref<engine::widgets::Sprite> normalIcon, specialIcon;
    engine::Ref<engine::widgets::Button> button;

    // The subscription whose chest waits; null when none.
    std::shared_ptr<Subscription> CurrentActiveSubscription;
    bool shouldCollectSubscription = false;

    void CheckForActiveSubscriptions();
    void SetActiveSubscription();
    void IncetiveSubscriptions();

protected:
    void OnDisable() override;

private:
    void SetIcon();
    void SetShown(bool shown);
    void OpenChest();
};

}  // namespace zolt
