// `UIWindow`: the one authority over which full-screen window panel is active. Window panels live
// in the scene and are shown and hidden, never made per use. The window stack keeps the
// back-navigation history (newest last), deactivates panels that leave the screen one frame later
// (a batch per frame), announces openings and closings (`OpenWindow`, `CloseWindow`), hides all
// modals whenever the window changes, answers the device back key, and unloads unreferenced
// engine assets once window changes have been quiet for 3 s (polled every 0.5 s).
//
// Ownership and life: the stack's state belongs to the running App and lasts for the whole run
// (a new App, as in each test, starts empty). Panels are held weakly and compared by identity; a
// destroyed one counts as none and is dropped when going back. The keeper is an invisible object
// "_UIWindow" carrying this component, made by the first operation that needs it and kept across
// scene loads; its frame step runs the fading batch and the back key, and its routines the end-of-
// frame back steps and the unloading. Main thread only; every operation is static. The two events
// are process-wide and follow ChangeEvent's rules (subscribe from anywhere, raised here).
//
// `Dump` of the keeper's object shows the stack: the active window and the history by name.
//
// The back key (Escape, the device back button), each frame it goes down, while the hub and its
// onboarding holder are present and no onboarding step is showing, does the first that applies:
// hide the promotional pack; hide the newest modal (end of frame); go back (end of frame); or, at
// most once per 0.5 s, offer to leave the game in the shared confirmation dialog.
#pragma once

#include "core/ChangeEvent.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Panel.h"

#include <string>
#include <vector>

namespace zolt {

class UIWindow : public engine::Component, public engine::widgets::Describable {
public:
    using Panel = engine::widgets::Panel;

    // The keeper's fields.
    double unloadBufferStart = 0;  // engine time of the latest unload request
    double unloadBufferTime = 3;   // quiet seconds before unloading
    bool UnloadPending = false;    // an unload routine is waiting
    bool enabledExitGame = true;   // the exit confirmation may be offered

    // Fired when a panel becomes the active window, and when a window is closed or left.
    static constinit inline ChangeEvent<Panel*> OpenWindow;
    static constinit inline ChangeEvent<Panel*> CloseWindow;

    // The active window, or null.
    static Panel* current();
    // Logs a screen view named after the window active until now (when there was one), then makes
    // `panel` the active window: no event, no activation.
    static void SetCurrent(Panel* panel);
    // Makes `panel` the active window; nothing else.
    static void SetActiveWindow(Panel* panel);
    // Registers `panel` as the active window only when none is active.
    static void Add(Panel* panel);

    // Shows `panel` over the active window, which goes to the history (and, unless
    // `hideLauncherWindow` is false, off the screen next frame). Nothing when it is active already.
    static void Show(Panel* panel, bool hideLauncherWindow);
    // The same, with `customBack` entering the history in place of the active window.
    static void ShowWithCustomBack(Panel* panel, Panel* customBack, bool hideLauncherWindow);
    // Unwinds the whole history down to the root window, then shows `panel` over it (the history
    // afterwards holds exactly the root) or, with null, shows the root again.
    static void ShowClean(Panel* panel, bool hideLauncherWindow);
    // Back to the newest existing window of the history (no OpenWindow for it).
    static void GoBack();
    // GoBack's bookkeeping without activating the restored panel; then an unload request.
    static void GoBackClean();
    // Goes back when `panel` is the active window; then CloseWindow for it; then hides modals.
    static void Hide(Panel* panel);
    // Hide, only when `panel` is the active window.
    static void CheckAndHideWindow(Panel* panel);
    // The active window leaves (off the screen next frame), the history is emptied.
    static void Close();
    // The active window goes off at once, the history is emptied; then an unload request.
    static void CloseAll();
    static void ClearHistory();
    // Forgets the newest history entry (a view left sideways, not to be gone back to).
    static void DropNewestHistory();

    // For tests and the client's console: the history (oldest first; null for destroyed panels),
    // the panels waiting to be deactivated, and whether they will be.
    static std::vector<Panel*> history();
    static std::vector<Panel*> fading();
    static bool hideLauncher();
    // The keeper, or null before any operation needed it.
    static UIWindow* keeper();

    // Arms the exit confirmation again (0.5 s after it was offered).
    void ReenableExitGame() { enabledExitGame = true; }
    // The debounced unload: see the file comment.
    engine::Routine UnloadUnusedResourcesAsync();

    // In dumps of the keeper: ` [window stack active "B" history "CityView A"]`.
    void Describe(std::string& line) const override;

protected:
    void Update() override;

private:
    static UIWindow& Keeper();
    static void FadingStep();
    static void HideAllModals();
    static void RequestUnload();
    static void ShowOver(Panel* panel, Panel* historyEntry, bool hideLauncherWindow);
    static void GoBack(bool activate);
    void OfferExit();
    engine::Routine AtEndOfFrame(void (*action)());
};

}  // namespace zolt
