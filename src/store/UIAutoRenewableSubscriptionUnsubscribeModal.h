// `UIAutoRenewableSubscriptionUnsubscribeModal`: the small modal that tells how to end a
// subscription on the platform store: the information modal with its text set, when shown, to the
// term autoRenewableSubscriptionUnsubscribeInfoAndroid. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "store/UIAutoRenewableSubscriptionInfoModal.h"

namespace zolt {

class UIAutoRenewableSubscriptionUnsubscribeModal : public UIAutoRenewableSubscriptionInfoModal {
public:
    engine::Ref<engine::widgets::Label> label;

protected:
    void OnEnable() override;
};

}  // namespace zolt
