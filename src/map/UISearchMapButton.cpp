/*
 * Keeps a two-state toggle and the button's visibility in step with taps, view switches and
 * logins. Taps flip `state` and raise the matching callbacks; view switches and init data go
 * through the button's own show and hide, which also record `isVisible` for the later init data
 * check.
 */
#include "map/UISearchMapButton.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/canvas/CanvasGroup.h"
#include "session/PomeloManager.h"

namespace zolt {

void UISearchMapButton::OnEnable() {
    ShowHideComponent::OnEnable();
    auto* group = GetComponent<engine::canvas::CanvasGroup>();
    if (!group) return;
    // A sequence still running from an earlier activation would go on writing scale and alpha, so
    // it ends before both are reset.
    seq_.Kill();
    gameObject().transform().SetLocalScale({1, 1, 1});
    group->SetAlpha(0);
    seq_ = engine::Tweens::NewSequence();
    // Punch and fade both start at 0. With the default 0.5 s punch, the closing pause of 1 - 0.5 s
    // brings the sequence to 1 s.
    seq_.Insert(0, engine::Tweens::PunchScale(gameObject(), {1.2f, 1.2f, 1.2f}, seqDuration, 2,
                                              0.5f))
        .Insert(0, engine::Tweens::AlphaTo(*group, 1, 0.3f))
        .AppendInterval(1 - seqDuration);
}

void UISearchMapButton::OnTap() {
    // The state changes before the callbacks run, so a listener that reads it sees the new one.
    if (state == State::SearchMap_Visible) {
        state = State::BottomBar_Visible;
        showBottomBarPopup.Invoke();
    } else {
        state = State::SearchMap_Visible;
        showSearchMapPopup.Invoke();
    }
}

void UISearchMapButton::Show() {
    ShowHideComponent::Show();
    isVisible = true;
}

void UISearchMapButton::Hide() {
    ShowHideComponent::Hide();
    isVisible = false;
}

void UISearchMapButton::OnSwitchView() {
    // The search reads the 2D map only, so only the 2D view shows the button.
    if (GameManager::inCityView && GameManager::ViewMapMode == ViewMapMode::Normal2D)
        Show();
    else
        Hide();
}

void UISearchMapButton::OnInitData() {
    // An open search is closed by way of the tap, so the bottom bar's callbacks fire and `state`
    // is back at the bottom bar before the button hides.
    if (state == State::SearchMap_Visible) {
        OnTap();
        Hide();
    } else if (isVisible) {
        Hide();
    }
}

void UISearchMapButton::ObserveInitData() {
    PomeloManager* session = PomeloManager::TryInstance();
    if (!session) return;
    // The subscription ends with the button, on the main thread, so no call outlives it.
    initData_ = session->InitData.Subscribe(engine::Scheduler::MainThread,
                                            [this](const engine::JsonPtr& data) {
                                                if (data) OnInitData();
                                            });
}

}  // namespace zolt
