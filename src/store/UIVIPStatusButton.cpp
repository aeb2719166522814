/*
 * Drives both status labels and the button's term from one flag and stores nothing, so a change of
 * time or state needs another call.
 */
#include "store/UIVIPStatusButton.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

void UIVIPStatusButton::Set(bool active, const std::string& timeLeft) {
    if (activeStatusLabel) {
        activeStatusLabel->gameObject().SetActive(active);
        // Written even when the label has just been hidden.
        activeStatusLabel->SetText(timeLeft);
    }
    if (inactiveStatusLabel) inactiveStatusLabel->gameObject().SetActive(!active);
    if (buttonLabel)
        buttonLabel->SetText(
            ScriptLocalization::Translate(active ? buttonLabelActiveKey : buttonLabelInactiveKey));
}

}  // namespace zolt
