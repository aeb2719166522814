/*
 * Chooses on entry between ending the guide and waiting for a press, where only the upgrade button
 * leads to `NextStep`.
 */
#include "services/PressSpecificButton.h"

namespace zolt {

void PressSpecificButton::OnEnter() {
    Finish();
    if (!upgradeButton || !upgradeButton->gameObject().activeInHierarchy()) {
        SendEvent(EndGuide);
        return;
    }
    HookPress(*upgradeButton, NextStep);
    if (freeButton) HookPress(*freeButton, EndGuide);
    if (speedUpButton) HookPress(*speedUpButton, EndGuide);
}

}  // namespace zolt
