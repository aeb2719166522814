/*
 * Draws the chests by their place in the button array and hides their tooltips; both passes reach
 * a chest through the item component on its button and skip a slot that has no button or no such
 * component.
 */
#include "quests/UIDailyTasksThreshold.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "quests/UIDailyTaskThresholdItem.h"

namespace zolt {

namespace {

UIDailyTaskThresholdItem* ChestOf(const engine::Ref<engine::widgets::Button>& button) {
    return button ? button->gameObject().GetComponent<UIDailyTaskThresholdItem>() : nullptr;
}

}  // namespace

void UIDailyTasksThreshold::Start() {
    SetThresholdChests();
}

// The slot's index, counted from zero, is the chest's number, so the order of the array decides
// which chest each button shows.
void UIDailyTasksThreshold::SetThresholdChests() {
    for (std::size_t i = 0; i < thresholdButtons.size(); ++i)
        if (UIDailyTaskThresholdItem* chest = ChestOf(thresholdButtons[i]))
            chest->Set(static_cast<int>(i), thresholdButtons[i].get());
}

void UIDailyTasksThreshold::HideTooltips() {
    for (const auto& button : thresholdButtons)
        if (UIDailyTaskThresholdItem* chest = ChestOf(button)) chest->HideTooltip();
}

}  // namespace zolt
