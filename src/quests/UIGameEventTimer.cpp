/*
 * Writes the points title and shows or hides the part's title, a choice that also sets the block's
 * offset in the stack.
 */
#include "quests/UIGameEventTimer.h"

namespace zolt {

void UIGameEventTimer::SetupVisuals(const std::string& pointsTitle, bool useComponentTitle) {
    if (eventPointsTitle) eventPointsTitle->SetText(pointsTitle);
    if (componentTitle) {
        componentTitle->SetText(pointsTitle);
        componentTitle->gameObject().SetActive(useComponentTitle);
    }
    topOffset = useComponentTitle ? 0 : kWithoutTitleOffset;
}

}  // namespace zolt
