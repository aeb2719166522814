/*
 * Keeps the window stack: one active panel, a history to go back to, and a list of panels left but
 * not yet switched off. `Show` files the active panel in both lists, `GoBack` pops the history,
 * and `Update` empties the fading list each frame before it handles Escape. The static methods
 * share one `WindowStack`, while a keeper object made on demand supplies `Update` and runs the
 * routines.
 */
#include "ui/UIWindow.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <algorithm>

namespace zolt {

using engine::Ref;
using engine::widgets::Panel;

namespace {

// The stack's state, one per App.
struct WindowStack final : engine::FrameSystem {
    Ref<UIWindow> mInst;
    // Windows to go back to, newest last; entries whose panel was destroyed read as null and are
    // skipped by `GoBack`.
    std::vector<Ref<Panel>> mHistory;
    std::vector<Ref<Panel>> mFading;
    Ref<Panel> mActive;
    bool hideLauncher = true;
};

WindowStack& W() {
    return engine::App::Current().System<WindowStack>();
}

// A null `panel` would match the entries of destroyed panels, so callers test for null first.
bool RemoveFirst(std::vector<Ref<Panel>>& list, const Panel* panel) {
    auto it = std::find_if(list.begin(), list.end(),
                           [panel](const Ref<Panel>& p) { return p.get() == panel; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void RemoveAll(std::vector<Ref<Panel>>& list, const Panel* panel) {
    std::erase_if(list, [panel](const Ref<Panel>& p) { return p.get() == panel; });
}

void Activate(Panel* panel, bool active) {
    if (panel) panel->gameObject().SetActive(active);
}

std::vector<Panel*> Panels(const std::vector<Ref<Panel>>& list) {
    std::vector<Panel*> out;
    out.reserve(list.size());
    for (const Ref<Panel>& p : list) out.push_back(p.get());
    return out;
}

}  // namespace

Panel* UIWindow::current() {
    return W().mActive.get();
}

// Replaces the active window without touching history, activity or events; unlike
// `SetActiveWindow` it logs the name of the window being left.
void UIWindow::SetCurrent(Panel* panel) {
    WindowStack& w = W();
    if (Panel* before = w.mActive.get()) UIHooks::LogScreen(before->gameObject().name());
    w.mActive = panel;
}

void UIWindow::SetActiveWindow(Panel* panel) {
    W().mActive = panel;
}

void UIWindow::Add(Panel* panel) {
    Keeper();
    WindowStack& w = W();
    if (!w.mActive) w.mActive = panel;
}

void UIWindow::Show(Panel* panel, bool hideLauncherWindow) {
    ShowOver(panel, W().mActive.get(), hideLauncherWindow);
}

void UIWindow::ShowWithCustomBack(Panel* panel, Panel* customBack, bool hideLauncherWindow) {
    ShowOver(panel, customBack, hideLauncherWindow);
}

void UIWindow::ShowOver(Panel* panel, Panel* historyEntry, bool hideLauncherWindow) {
    WindowStack& w = W();
    if (panel == w.mActive.get()) return;
    w.hideLauncher = hideLauncherWindow;
    Keeper();
    if (Panel* active = w.mActive.get()) {
        w.mFading.emplace_back(active);
        w.mHistory.emplace_back(historyEntry);
    }
    // A window reopened from the history loses its older entry. With history A and B active,
    // showing A first makes the history A B, then B, and A becomes active, so going back leads to
    // B.
    if (panel && RemoveFirst(w.mHistory, panel)) {
        RemoveAll(w.mFading, panel);
    } else if (panel && RemoveFirst(w.mFading, panel)) {
        // Left a moment ago and not yet off the screen: it opens afresh (its OnEnable runs again),
        // instead of being switched off by the next frame's batch.
        RemoveAll(w.mFading, panel);
        Activate(panel, false);
    }
    // Set before the activation and the event, so code run by either already reads the new window
    // from `current()`.
    w.mActive = panel;
    if (panel) {
        Activate(panel, true);
        OpenWindow.Raise(panel);
    }
    HideAllModals();
}

// With history A B and C active, `GoBackClean` runs twice, announces C and then B, and leaves A
// active. A given panel then opens over A, which `Show` files in the history again; null reopens A
// instead. If the panel is already active, the call only drops one history entry of it.
void UIWindow::ShowClean(Panel* panel, bool hideLauncherWindow) {
    WindowStack& w = W();
    if (panel) RemoveFirst(w.mHistory, panel);
    if (panel == w.mActive.get()) return;
    Keeper();
    // Each step announces the window it leaves, so the whole stack is closed newest first.
    while (!w.mHistory.empty()) GoBackClean();
    FadingStep();
    if (panel) {
        if (hideLauncherWindow) Activate(w.mActive.get(), false);
        Show(panel, hideLauncherWindow);
    } else if (Panel* root = w.mActive.get()) {
        Activate(root, true);
        OpenWindow.Raise(root);
    }
    HideAllModals();
    RequestUnload();
}

void UIWindow::GoBack() {
    GoBack(true);
}

void UIWindow::GoBackClean() {
    GoBack(false);
    RequestUnload();
}

void UIWindow::GoBack(bool activate) {
    Keeper();
    WindowStack& w = W();
    // Without history the active window stays as it is and only the modals are hidden, so going
    // back never closes the bottom window.
    if (!w.mHistory.empty()) {
        if (Panel* active = w.mActive.get()) {
            CloseWindow.Raise(active);
            w.hideLauncher = true;
            w.mFading.emplace_back(active);
            w.mActive.reset();
        }
        while (!w.mHistory.empty()) {
            Ref<Panel> back = w.mHistory.back();
            w.mHistory.pop_back();
            if (Panel* panel = back.get()) {
                w.mActive = panel;
                if (activate) Activate(panel, true);
                // The window returned to may still be waiting to be switched off; left in the
                // list, it would disappear at the next fading step.
                RemoveAll(w.mFading, panel);
                break;
            }
        }
    }
    HideAllModals();
}

// Leaves the panel only if it is active and there is history to go back to. Otherwise the stack
// and the panel's activity are untouched, and the call just raises `CloseWindow` and hides the
// modals.
void UIWindow::Hide(Panel* panel) {
    if (panel && panel == W().mActive.get()) GoBack();
    if (panel) CloseWindow.Raise(panel);
    HideAllModals();
}

void UIWindow::CheckAndHideWindow(Panel* panel) {
    if (panel && panel == W().mActive.get()) Hide(panel);
}

void UIWindow::Close() {
    Keeper();
    WindowStack& w = W();
    if (Panel* active = w.mActive.get()) {
        CloseWindow.Raise(active);
        w.mFading.emplace_back(active);
        w.mActive.reset();
    }
    w.mHistory.clear();
    HideAllModals();
}

// Unlike `Close`, switches the active window off at once instead of through `mFading`, and clears
// the history only if a window was active.
void UIWindow::CloseAll() {
    WindowStack& w = W();
    if (Panel* active = w.mActive.get()) {
        CloseWindow.Raise(active);
        Activate(active, false);
        w.mHistory.clear();
        w.mActive.reset();
    }
    HideAllModals();
    RequestUnload();
}

void UIWindow::ClearHistory() {
    W().mHistory.clear();
}

void UIWindow::DropNewestHistory() {
    WindowStack& w = W();
    if (!w.mHistory.empty()) w.mHistory.pop_back();
}

std::vector<Panel*> UIWindow::history() {
    return Panels(W().mHistory);
}

std::vector<Panel*> UIWindow::fading() {
    return Panels(W().mFading);
}

bool UIWindow::hideLauncher() {
    return W().hideLauncher;
}

UIWindow* UIWindow::keeper() {
    return W().mInst.get();
}

// Makes the keeper on first use, and again if it was destroyed. It has to outlive scene loads
// because the fading step, the Escape key and the delayed unload all run on it.
UIWindow& UIWindow::Keeper() {
    WindowStack& w = W();
    if (UIWindow* k = w.mInst.get()) return *k;
    engine::GameObject& object = engine::GameObject::Create("_UIWindow");
    engine::Object::DontDestroyOnLoad(&object);
    w.mInst = object.AddComponent<UIWindow>();
    return *w.mInst;
}

// With `hideLauncher` false the batch leaves the list but stays switched on, which is how a window
// can open over one that remains visible.
void UIWindow::FadingStep() {
    WindowStack& w = W();
    // Taken out first: a deactivation may run code that shows another window.
    std::vector<Ref<Panel>> leaving;
    leaving.swap(w.mFading);
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it)
        if (w.hideLauncher) Activate(it->get(), false);
}

void UIWindow::HideAllModals() {
    UIModal::HideAll();
}

void UIWindow::RequestUnload() {
    UIWindow& k = Keeper();
    k.StartRoutine(k.UnloadUnusedResourcesAsync());
}

// Merges bursts of requests into one unload after a quiet period. If the buffer were 2 seconds,
// requests at 0 and 1.5 would unload once, at about 3.5, since the second one moves the start
// before it finds a routine pending.
engine::Routine UIWindow::UnloadUnusedResourcesAsync() {
    const engine::Clock& clock = engine::App::Current().clock();
    unloadBufferStart = clock.time();
    if (UnloadPending) co_return;  // the waiting routine now measures from the new start
    UnloadPending = true;
    while (clock.time() - unloadBufferStart < unloadBufferTime) co_await engine::Seconds(0.5);
    UIHooks::UnloadUnusedAssets();
    UnloadPending = false;
}

void UIWindow::Update() {
    // Comes before the early returns below, so windows are switched off in frames without a key
    // press too.
    FadingStep();
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // One press acts on one layer only: the promo, then the last modal, then the window history,
    // then the offer to exit. Any onboarding step other than Idle blocks them all.
    if (UIHooks::OnboardingState() != OnboardingStep::Idle) return;
    if (UIHooks::IsPromoVisible()) {
        UIHooks::HidePromo();
    } else if (UIModal::HasDisplayedModals()) {
        StartRoutine(AtEndOfFrame(&UIModal::HideLast));
    } else if (!W().mHistory.empty()) {
        StartRoutine(AtEndOfFrame([] { UIWindow::GoBack(); }));
    } else if (enabledExitGame) {
        OfferExit();
    }
}

void UIWindow::OfferExit() {
    // Blocks a second offer until `ReenableExitGame` runs half a second later. The timer is
    // started before the dialog lookup, so a missing dialog doesn't leave the flag off.
    enabledExitGame = false;
    Ref<UIWindow> self(this);
    Invoke(
        "ReenableExitGame",
        [self] {
            if (self) self->ReenableExitGame();
        },
        0.5);
    const UIHolders* hub = UIHooks::Hub();
    UIGeneralModalWithConfirmation* dialog =
        hub && hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) return;
    Ref<UIGeneralModalWithConfirmation> asked(dialog);
    dialog->SetValues([] { UIHooks::QuitApplication(); },
                      [asked] {
                          if (asked) asked->CloseModal();
                      },
                      ScriptLocalization::CloseGameTitlePopUp(),
                      ScriptLocalization::CloseGameMessagePopUp(), false);
    UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
}

void UIWindow::Describe(std::string& line) const {
    auto name = [](const Panel* p) { return p ? p->gameObject().name() : std::string("-"); };
    std::string history;
    for (const Ref<Panel>& p : W().mHistory)
        history += (history.empty() ? "" : " ") + name(p.get());
    line += " [window stack active " + engine::widgets::DumpQuote(name(W().mActive.get())) +
            " history " + engine::widgets::DumpQuote(history) + "]";
}

// Takes a plain function pointer, so the action can't capture an object that might be destroyed
// during the wait.
engine::Routine UIWindow::AtEndOfFrame(void (*action)()) {
    co_await engine::EndOfFrame();
    action();
}

}  // namespace zolt
