/*
 * Goes through UIModal for stacking and hiding, and leaves the dimming to its own overlay, which
 * may be unset.
 */
#include "store/UIAutoRenewableSubscriptionInfoModal.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/UIModal.h"

namespace zolt {

void UIAutoRenewableSubscriptionInfoModal::Show() {
    UIModal::Show(&gameObject(), 0, /*useOverlay=*/false);
    if (engine::widgets::Sprite* own = overlay.get()) {
        // Starting from zero lets a repeated showing fade in again after the last one left the
        // overlay at 0.7.
        own->SetAlpha(0);
        engine::Tweens::AlphaTo(*own, kOverlayAlpha, kFadeSeconds);
    }
}

void UIAutoRenewableSubscriptionInfoModal::Close() {
    UIModal::Hide(&gameObject(), 0);
}

void UIAutoRenewableSubscriptionInfoModal::OnEnable() {
    if (engine::widgets::ScrollView* view = scrollView.get()) view->ResetPosition();
}

}  // namespace zolt
