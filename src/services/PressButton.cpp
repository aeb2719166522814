/*
 * Looks up the button on entry, hooks it and finishes without waiting for the press.
 */
#include "services/PressButton.h"

namespace zolt {

void PressButton::OnEnter() {
    engine::GameObject& target = gameobj ? *gameobj : Owner();
    but = target.GetComponent<engine::widgets::Button>();
    if (!but) return Missing("button on '" + target.name() + "'");
    HookPress(*but);
    Finish();
}

}  // namespace zolt
