/*
 * Switches the points block between its default and titled look and sets the description; the bar
 * and the tier labels are filled by the event window.
 */
#include "quests/UIGameEventPoints.h"

#include "engine/LocalizationManager.h"

namespace zolt {

void UIGameEventPoints::SetUpVisuals(bool isDefault,
                                     const std::optional<std::string>& description) {
    if (defaultParent) defaultParent->SetActive(isDefault);
    if (titleParent) titleParent->SetActive(!isDefault);
    if (!description || !defaultDescriptionLabel) return;
    defaultDescriptionLabel->SetText(*description);
    // The plain text is set first because the fix reads it back from the label.
    if (engine::LocalizationManager::Instance().IsRight2Left())
        defaultDescriptionLabel->SetText(
            engine::LocalizationManager::ApplyRTLfix(defaultDescriptionLabel->text(), 40));
}

}  // namespace zolt
