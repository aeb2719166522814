/*
 * Drives two hub objects, looked up anew at each call. The blocker's state is the shared
 * isUIBlocked flag plus the tween named by kUnblockTween, which UnBlockUI starts and BlockUI
 * cancels by that name. The loader's state is a counter kept in a system of the running App, and
 * its visibility is derived from that count.
 */
#include "ui/FullScreenPreloader.h"

#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

namespace zolt {

using engine::GameObject;

namespace {

struct BottomLoader final : engine::FrameSystem {
    int count = 0;
};

GameObject* HubObject(engine::Ref<GameObject> UIComponents::*field) {
    // The hub, its uiComponents or the object itself may be absent; null then tells the caller to
    // skip the visual part.
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiComponents ? (hub->uiComponents->*field).get() : nullptr;
}

// What the fade drives: the blocker's widget, else its panel.
engine::widgets::AnchoredRect* Fader(GameObject& blocker) {
    if (auto* widget = blocker.GetComponent<engine::widgets::Widget>()) return widget;
    return blocker.GetComponent<engine::widgets::Panel>();
}

}  // namespace

void FullScreenPreloader::BlockUI() {
    // Set before the early returns, so the flag is right even when nothing is shown.
    GameManager::isUIBlocked = true;
    // The overlay covers the screen already; the blocker stays as it is.
    if (UIHooks::IsConnectionProblemOverlayVisible()) return;
    GameObject* blocker = HubObject(&UIComponents::fullScreenPreloader);
    if (!blocker) return;
    blocker->SetActive(false);
    // A fade left running would lower the alpha again and, on completing, deactivate the blocker
    // that is being shown here.
    engine::Tweens::Kill(kUnblockTween);
    // A finished fade leaves the alpha at 0, so it has to be restored before the blocker is shown
    // again.
    if (auto* widget = Fader(*blocker)) widget->SetAlpha(1);
    blocker->SetActive(true);
}

void FullScreenPreloader::UnBlockUI() {
    GameManager::isUIBlocked = false;
    GameObject* blocker = HubObject(&UIComponents::fullScreenPreloader);
    if (!blocker) return;
    auto* widget = Fader(*blocker);
    if (!widget) {
        blocker->SetActive(false);
        return;
    }
    blocker->SetActive(true);
    // Repeated unblocks replace the running fade, so two tweens never drive the same alpha.
    engine::Tweens::Kill(kUnblockTween);
    // The blocker may be destroyed during the fade, so the completion goes through a Ref.
    engine::Ref<GameObject> faded(blocker);
    engine::Tweens::AlphaTo(*widget, 0.0f, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetId(kUnblockTween)
        .SetSurviveKillAll()
        .OnComplete([faded] {
            if (faded) faded->SetActive(false);
        });
}

void FullScreenPreloader::ManageBottomLoader(bool show) {
    // Bound by reference, so the changes below stay in the App's system.
    int& count = engine::App::Current().System<BottomLoader>().count;
    if (show) {
        ++count;
    } else if (count > 0) {
        --count;
    } else {
        engine::Log::Warning("ManageBottomLoader: a background request ended that never started");
    }
    // Applied on each call from the count, not only on a change: after two starts and one end the
    // count is 1 and the loader stays, and a loader that was absent earlier catches up at the next
    // call.
    if (GameObject* loader = HubObject(&UIComponents::bottomLeftPreloader))
        loader->SetActive(count >= 1);
}

int FullScreenPreloader::BottomLoaderCount() {
    return engine::App::Current().System<BottomLoader>().count;
}

}  // namespace zolt
