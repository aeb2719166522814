// `UIPromoDisplay` (`uiScripts.uiPromoDisplay`): the full-screen presenter of a promotional pack,
// one view at a time over the game, with an overlay collider that keeps touches from what lies
// behind. `ShowPromoPack` does nothing in a test-automation build or while a view is shown;
// otherwise it reports "SHOW_PROMO_PACK" {"Promo pack": name}, sets the pack's view (the
// subscription promotion for an auto-renewable pack, through `setAutoRenewableSubscriptionPromoPack`,
// which that view fills; else `uiPromoPack`) and fades the presenter in over 0.4 s after the
// frame. `Hide` (the back key, the view's close, its more button, the end of its countdown) fades
// it out over 0.1 s, then deactivates the view and forgets it. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Panel.h"

#include <functional>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProductAssetBundle;
class UIPromoPack;

class UIPromoDisplay : public engine::Component {
public:
    engine::Ref<UIPromoPack> uiPromoPack;
    engine::Ref<engine::GameObject> autoRenewableSubscriptionPromoPack;
    // Sets the subscription promotion view with the name, the pack and whether to show its close
    // button (empty: an auto-renewable pack shows nothing, logged).
    std::function<void(const std::string& name, std::shared_ptr<IAPStoreProductAssetBundle> sp,
                       bool showCloseButton)>
        setAutoRenewableSubscriptionPromoPack;
    engine::Ref<engine::widgets::BoxCollider> overlayCollider;
    // The presenter's own panel, whose alpha fades.
    engine::Ref<engine::widgets::Panel> panel;
    engine::Ref<engine::GameObject> currentWindow;
    bool IsPromoVisible = false;

    void ShowPromoPack(const std::string& promoPackName,
                       std::shared_ptr<IAPStoreProductAssetBundle> sp);
    void Hide();

private:
    engine::Routine IShow();
    engine::Routine IHide();
    engine::RoutineHandle fade_;
};

}  // namespace zolt
