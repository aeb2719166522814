/*
 * Runs the information modal's enabling first, which resets the scroll position, and then fills
 * the label if there is one.
 */
#include "store/UIAutoRenewableSubscriptionUnsubscribeModal.h"

#include "ui/ScriptLocalization.h"

namespace zolt {

void UIAutoRenewableSubscriptionUnsubscribeModal::OnEnable() {
    UIAutoRenewableSubscriptionInfoModal::OnEnable();
    if (engine::widgets::Label* text = label.get())
        text->SetText(ScriptLocalization::autoRenewableSubscriptionUnsubscribeInfoAndroid());
}

}  // namespace zolt
