/*
 * Decides, once a second, what the city view's chest button offers. Each check looks for an
 * uncollected subscription: if there is one, the button is bound to OpenChest, and if not,
 * IncetiveSubscriptions either binds it to the store or hides it. The flag
 * shouldCollectSubscription links the passes, since it records that the button is already set up
 * for a chest. Hiding the object ends the checks, so CheckForActiveSubscriptions has to be called
 * again to resume them.
 */
#include "store/UISubscriptionIndicator.h"

#include "city/CityHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "store/IAPStoreProduct.h"
#include "store/Subscription.h"
#include "store/SubscriptionChestHooks.h"
#include "store/UIStore.h"
#include "store/UIStoreProducts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <chrono>

namespace zolt {

namespace {

bool IsHalloween() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->SpecialEventType() == SpecialEventType::Halloween;
}

// The account's whole days of age on the server's clock; none without a player record.
std::optional<std::int64_t> AccountAgeDays() {
    const User* user = Game::Instance().User.get();
    if (!user) return std::nullopt;
    // The cast drops the part of a day: an account 47 hours old counts as 1 day and is still new,
    // while at 48 hours it is 2 and no longer below kNewAccountDays.
    return std::chrono::duration_cast<std::chrono::days>(Utils::ServerNow() - user->CreatedAt())
        .count();
}

void ShowStoreOn(UIStoreProducts::ViewType view) {
    GameManager* hub = GameManager::Instance();
    UIStore* store = hub && hub->uiScripts ? hub->uiScripts->store.get() : nullptr;
    engine::widgets::Panel* window = hub && hub->uiWindows ? hub->uiWindows->store.get() : nullptr;
    if (!store || !window) {
        engine::Log::Warning("subscription indicator: no store window to open");
        return;
    }
    // The view is chosen before the window is shown, so that the store opens on it.
    if (UIStoreProducts* list = store->products.get()) list->SelectedViewType = view;
    UIWindow::Show(window, /*hideLauncherWindow=*/true);
}

}  // namespace

void UISubscriptionIndicator::SetIcon() {
    const bool halloween = IsHalloween();
    if (engine::widgets::Sprite* special = specialIcon.get()) {
        special->gameObject().SetActive(halloween);
        if (halloween) special->SetSpriteName("monthly_chest_halloween");
    }
    if (engine::widgets::Sprite* normal = normalIcon.get())
        normal->gameObject().SetActive(!halloween);
}

void UISubscriptionIndicator::CheckForActiveSubscriptions() {
    SetIcon();
    // One check at a time: the login asks once per subscription it reads.
    CancelInvoke(kCheck);
    InvokeRepeating(kCheck, [this] { SetActiveSubscription(); }, 0, 1);
}

void UISubscriptionIndicator::SetActiveSubscription() {
    // Searched anew on every pass, so a chest that has been collected drops out at the next check.
    CurrentActiveSubscription = nullptr;
    for (const auto& [packId, subscription] : Game::Instance().PlayerSubscriptions)
        if (subscription && !subscription->IsCollected) {
            CurrentActiveSubscription = subscription;
            break;
        }
    if (!CurrentActiveSubscription) {
        // Cleared before the call, because IncetiveSubscriptions reads the flag and would
        // otherwise keep the button shown for a chest that is gone.
        shouldCollectSubscription = false;
        IncetiveSubscriptions();
        return;
    }
    // The button already opens the chest. It needs no new binding when another subscription takes
    // over, as OpenChest reads the current one at the tap.
    if (shouldCollectSubscription) return;
    SetShown(true);
    if (engine::widgets::Button* b = button.get())
        b->onClick.Set([self = engine::Ref<UISubscriptionIndicator>(this)] {
            if (UISubscriptionIndicator* indicator = self.get()) indicator->OpenChest();
        });
    shouldCollectSubscription = true;
}

void UISubscriptionIndicator::OpenChest() {
    // A check may have cleared the subscription since the button was bound to this handler.
    if (!CurrentActiveSubscription) return;
    const bool renewing = CurrentActiveSubscription->IsAutoRenewableSubscription();
    const auto& show = renewing ? SubscriptionChestHooks::ShowAutoRenewableChest
                                : SubscriptionChestHooks::ShowMonthlyChest;
    if (!show)
        engine::Log::Warning("subscription indicator: no {} chest window",
                             renewing ? "auto-renewable" : "monthly");
    ActionExtensions::Fire(show);
}

void UISubscriptionIndicator::IncetiveSubscriptions() {
    bool offered = false;
    std::int32_t subscriptionTab = 0;
    const auto age = AccountAgeDays();
    if (age && *age < kNewAccountDays) {
        // An offer counts only if the pack can be bought now; one such pack is enough.
        for (const auto& pack : Game::Instance().InAppPurchaseStoreItems)
            if (pack && pack->IsAvailable() && pack->PackType == PackTypeEnum::Subscription) {
                offered = true;
                break;
            }
    }
    // This count goes by the tab and not by type or availability, so it can be 0 although an offer
    // was found. The button then leads to the Shop view instead of an empty Subscription one.
    for (const auto& pack : Game::Instance().InAppPurchaseStoreItems)
        if (pack && pack->TabIndex == Tabs::Subscription) ++subscriptionTab;
    if (!offered || shouldCollectSubscription) {
        SetShown(shouldCollectSubscription);
        return;
    }
    SetShown(true);
    if (engine::widgets::Button* b = button.get())
        b->onClick.Set([subscriptionTab] {
            // The count is captured by value at the check, and the next check that finds an offer
            // binds a fresh one.
            ShowStoreOn(subscriptionTab != 0 ? UIStoreProducts::ViewType::Subscription
                                             : UIStoreProducts::ViewType::Shop);
        });
}

void UISubscriptionIndicator::SetShown(bool shown) {
    // The check calls this every second, so the object is touched only when its state really
    // changes.
    if (gameObject().activeSelf() != shown) gameObject().SetActive(shown);
}

void UISubscriptionIndicator::OnDisable() {
    // This also runs when the check itself hides the button through SetShown, so a check that
    // finds nothing to show is the last until CheckForActiveSubscriptions starts them again.
    CancelInvoke(kCheck);
    // Hidden with a chest waiting (the login reset): the next check shows it again.
    shouldCollectSubscription = false;
    if (!GameManager::isShuttingDown) ActionExtensions::Fire(CityHooks::HandleConnectivity);
}

}  // namespace zolt
