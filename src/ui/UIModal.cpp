/*
 * Keeps the list of displayed views in a system of the running App and changes it through one
 * registered keeper component. The static calls look that keeper up; Show and Hide start a routine
 * on it, so their effect comes later, while HideLast and HideAll edit the list before they return.
 * Both routines hold the view by `Ref` and test it again after waiting. The overlay has one on/off
 * state shared by all modals, so the last operation to run decides it.
 */
#include "ui/UIModal.h"

#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Panel.h"
#include "ui/UIHooks.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <algorithm>

namespace zolt {

using engine::GameObject;
using engine::Ref;

namespace {

struct ModalStack final : engine::FrameSystem {
    Ref<UIModal> instance;
    std::vector<Ref<GameObject>> modalHistory;
};

// Looked up anew on each call, so the list used is that of whichever App is current.
ModalStack& M() {
    return engine::App::Current().System<ModalStack>();
}

// The alpha a modal fades in with: its panel's, else its first widget's.
engine::widgets::AnchoredRect* Fader(GameObject& view) {
    if (auto* panel = view.GetComponent<engine::widgets::Panel>()) return panel;
    return engine::widgets::AnchoredRect::On(view);
}

}  // namespace

UIModal* UIModal::Instance() {
    return M().instance.get();
}

bool UIModal::HasDisplayedModals() {
    return !M().modalHistory.empty();
}

std::vector<GameObject*> UIModal::modalHistory() {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& v : M().modalHistory) out.push_back(v.get());
    return out;
}

// A keeper that starts later replaces the earlier one and empties the list, without deactivating
// the views that were in it.
void UIModal::Start() {
    ModalStack& m = M();
    m.instance = this;
    m.modalHistory.clear();
    if (const UIHolders* hub = UIHooks::Hub(); hub && hub->uiModals)
        modalOverlay = hub->uiModals->modalOverlay;
}

void UIModal::Show(GameObject* view, float delay, bool useOverlay) {
    if (UIModal* keeper = Instance())
        keeper->StartRoutine(keeper->ShowRoutine(view, delay, useOverlay));
}

void UIModal::HideExistingAndShow(GameObject* view, float delayModal, bool darkOverlay) {
    // Takes effect before Show's routine gets past its first wait, so the new view is not caught
    // by it.
    HideAll();
    Show(view, delayModal, darkOverlay);
}

void UIModal::Hide(GameObject* view, float delay) {
    if (UIModal* keeper = Instance()) keeper->StartRoutine(keeper->IHide(view, delay));
}

// `view` is a `Ref` rather than a pointer because the object may be destroyed during the waits.
engine::Routine UIModal::ShowRoutine(Ref<GameObject> view, float delay, bool useOverlay) {
    co_await engine::EndOfFrame();
    // Read after the end of the frame, so a switch made later in the calling frame does not drop
    // the modal. Only the two values are compared: going from city to map and back within a 0.6 s
    // delay still shows it.
    const bool inCity = GameManager::inCityView;
    if (delay > 0) co_await engine::Seconds(delay);
    // A modal asked for just before the player switched between city and map is dropped.
    if (GameManager::inCityView != inCity || !view) co_return;

    if (useOverlay) {
        SetOverlayActive(true);
        if (auto* overlay = modalOverlay.get()) {
            overlay->SetAlpha(0);
            engine::Tweens::AlphaTo(*overlay, 0.7f, 0.2f);
        }
    } else {
        SetOverlayActive(false);
    }
    // Listed before activation, so code run by the activation already finds the view among the
    // displayed modals.
    M().modalHistory.push_back(view);
    view->SetActive(true);
    view->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    if (auto* fader = Fader(*view)) {
        fader->SetAlpha(0);
        engine::Tweens::AlphaTo(*fader, 1.0f, 0.2f);
    }
    engine::Tweens::ScaleTo(*view, engine::Vector3::One(), 0.2f).SetEase(engine::Ease::EaseIn);
}

engine::Routine UIModal::IHide(Ref<GameObject> view, float delay) {
    if (delay != 0) co_await engine::Seconds(delay);
    co_await engine::EndOfFrame();
    if (GameObject* v = view.get()) {
        v->SetActive(false);
        auto& list = M().modalHistory;
        // Removes one entry only. With the list {A, A}, one hide of A leaves {A}, which is not
        // empty, so a pending tile action keeps waiting.
        auto it = std::find_if(list.begin(), list.end(),
                               [v](const Ref<GameObject>& r) { return r.get() == v; });
        if (it != list.end()) list.erase(it);
        // Tests the list, not whether an entry was just removed: hiding an unlisted view while
        // nothing is displayed also runs the pending action.
        if (list.empty()) {
            if (GameManager::ExecuteAfterHideAll == GameManager::QueueAction::OpenTilePopup) {
                if (UIModalButton* tile = UIHooks::SelectedMapTileButton(GameManager::ViewMapMode))
                    tile->OnClick();
            }
            // Reset after the click, so a request is served once and a value set by the click's
            // own callbacks is dropped too. A show started by the click still has to wait for an
            // end of frame, so it sets the overlay after the switch-off below.
            GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
        }
    }
    SetOverlayActive(false);
}

// Unlike HideAll, leaves the pending tile action alone, even when this empties the list. An entry
// whose view was destroyed is still popped.
void UIModal::HideLast() {
    UIModal* keeper = Instance();
    auto& list = M().modalHistory;
    if (!keeper || list.empty()) return;
    if (GameObject* newest = list.back().get()) newest->SetActive(false);
    list.pop_back();
    keeper->SetOverlayActive(false);
}

void UIModal::HideAll() {
    UIModal* keeper = Instance();
    if (!keeper) return;
    // Taken out first: a deactivation may run code that shows or hides another modal.
    std::vector<Ref<GameObject>> shown;
    shown.swap(M().modalHistory);
    for (const Ref<GameObject>& v : shown)
        if (GameObject* view = v.get()) view->SetActive(false);
    // Cleared after the deactivations, so an action they request is forgotten as well.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
    keeper->SetOverlayActive(false);
}

// A view destroyed while listed prints as `-`: a live TileDetails followed by a destroyed view
// gives "TileDetails -".
void UIModal::Describe(std::string& line) const {
    std::string shown;
    for (const Ref<GameObject>& v : M().modalHistory)
        shown += (shown.empty() ? "" : " ") + (v ? v->name() : std::string("-"));
    line += " [modal stack " + engine::widgets::DumpQuote(shown) + "]";
}

void UIModal::SetOverlayActive(bool active) {
    if (auto* overlay = modalOverlay.get()) overlay->gameObject().SetActive(active);
}

}  // namespace zolt
