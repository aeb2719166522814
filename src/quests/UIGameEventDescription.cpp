/*
 * Fills the description's text and its button through two independent overloads, each leaving the
 * other's part untouched.
 */
#include "quests/UIGameEventDescription.h"

#include <utility>

namespace zolt {

void UIGameEventDescription::SetupVisuals(const std::string& text) {
    if (textLabel) textLabel->SetText(text);
}

void UIGameEventDescription::SetupVisuals(std::function<void()> onClick) {
    if (button) button->onClick.Set(std::move(onClick));
}

}  // namespace zolt
