// `UIAutoRenewableSubscriptionInfoModal`: the small modal that explains subscriptions. `Show`
// stacks it on the modal stack without the shared dim overlay and fades its own overlay in to 0.7
// over 0.2 s; each showing starts its text at the top. Its close button hides it through the
// stack. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UIAutoRenewableSubscriptionInfoModal : public engine::Component {
public:
    static constexpr float kOverlayAlpha = 0.7f;
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<engine::widgets::Sprite> overlay;
    engine::Ref<engine::widgets::ScrollView> scrollView;

    void Show();
    void Close();

protected:
    void OnEnable() override;
};

}  // namespace zolt
