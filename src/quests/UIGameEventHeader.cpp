/*
 * Fills the header's title and button and switches between its two looks; a part that is not wired
 * is skipped.
 */
#include "quests/UIGameEventHeader.h"

#include <utility>

namespace zolt {

void UIGameEventHeader::SetupVisuals(const std::optional<std::string>& title,
                                     const std::optional<std::string>& buttonTitle,
                                     std::function<void()> onClick, bool isKillState) {
    if (title && titleLabel) titleLabel->SetText(*title);
    if (gotoButton) {
        // The label is looked up among inactive children too, so the text is set even while the
        // button's label is hidden.
        if (buttonTitle)
            if (auto* label = gotoButton->gameObject().GetComponentInChildren<engine::widgets::Label>(
                    engine::Inactive::Include))
                label->SetText(*buttonTitle);
        gotoButton->onClick.Set(std::move(onClick));
    }
    // Both holders are set on each call, so a reused header never keeps its former look.
    if (killHolder) killHolder->SetActive(isKillState);
    if (defaultHolder) defaultHolder->SetActive(!isKillState);
}

}  // namespace zolt
