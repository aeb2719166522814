/*
 * Hooks a button with a handler that carries out the whole reaction to the click itself.
 */
#include "services/PressButtonShowClean.h"

#include "ui/UIWindow.h"

namespace zolt {

void PressButtonShowClean::OnEnter() {
    engine::GameObject& target = gameobj ? *gameobj : Owner();
    but = target.GetComponent<engine::widgets::Button>();
    if (!but) return Missing("button on '" + target.name() + "'");
    HookClick(*but, but->onClick, [this, machine = Machine()] {
        if (!machine) return;
        // Cleared before the event goes out, so that what the event starts finds the stack already
        // reduced.
        if (showClean) UIWindow::ShowClean(nullptr, false);
        SendEvent(buttonPressed);
        HideOverlay();
        RemoveListeners();
    });
    Finish();
}

}  // namespace zolt
