/*
 * Presents one promotional view at a time and fades it in or out. `currentWindow` acts as the
 * lock: `ShowPromoPack` sets it and the end of `IHide` clears it, so a request made during the
 * fade-out is dropped. Both fades share `fade_`, and starting one stops the other.
 */
#include "store/UIPromoDisplay.h"

#include "data/TestAutomationControl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "store/IAPStoreProduct.h"
#include "store/UIPromoPack.h"

#include <utility>

namespace zolt {

void UIPromoDisplay::ShowPromoPack(const std::string& promoPackName,
                                   std::shared_ptr<IAPStoreProductAssetBundle> sp) {
    if (TestAutomationControl::IsTestVersion || currentWindow) return;
    MetricsManager::LogEvent(std::string(MetricsEvents::kShowPromoPack),
                             {{"Promo pack", promoPackName}});
    engine::GameObject* shown = nullptr;
    if (sp && sp->IsAutoRenewableSubscription()) {
        // Both the view and its setter are checked before anything is activated. On this return
        // `currentWindow` stays empty, so a later pack can still show.
        if (!setAutoRenewableSubscriptionPromoPack || !autoRenewableSubscriptionPromoPack) {
            engine::Log::Warning("promo display: no subscription promotion view for {}",
                                 promoPackName);
            return;
        }
        shown = autoRenewableSubscriptionPromoPack.get();
        shown->SetActive(true);
        setAutoRenewableSubscriptionPromoPack(promoPackName, sp, /*showCloseButton=*/true);
    } else {
        UIPromoPack* view = uiPromoPack.get();
        if (!view) return;
        shown = &view->gameObject();
        shown->SetActive(true);
        // The view's countdown uses this name to find the period of a pack with a fake timer.
        view->promoPackNameID = promoPackName;
        view->StartRoutine(view->ISet(promoPackName, std::move(sp), /*showCloseButton=*/true));
    }
    currentWindow = shown;
    // `Hide` may have run with no window. Stopping its routine keeps it from deactivating the view
    // just shown.
    StopRoutine(fade_);
    fade_ = StartRoutine(IShow());
}

engine::Routine UIPromoDisplay::IShow() {
    IsPromoVisible = true;
    if (engine::widgets::BoxCollider* collider = overlayCollider.get()) collider->SetEnabled(true);
    co_await engine::EndOfFrame();
    if (engine::widgets::Panel* p = panel.get()) engine::Tweens::AlphaTo(*p, 1.0f, 0.4f);
}

void UIPromoDisplay::Hide() {
    IsPromoVisible = false;
    StopRoutine(fade_);
    fade_ = StartRoutine(IHide());
}

engine::Routine UIPromoDisplay::IHide() {
    if (engine::widgets::BoxCollider* collider = overlayCollider.get()) collider->SetEnabled(false);
    if (engine::widgets::Panel* p = panel.get()) engine::Tweens::AlphaTo(*p, 0.0f, 0.1f);
    // Waits as long as the alpha tween lasts, so the view is not switched off halfway through the
    // fade.
    co_await engine::Seconds(0.1);
    if (engine::GameObject* window = currentWindow.get()) window->SetActive(false);
    currentWindow = nullptr;
}

}  // namespace zolt
