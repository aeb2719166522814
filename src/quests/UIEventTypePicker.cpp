/*
 * Passes a click on an event button to the game events window as a pick of the button's kind;
 * without a hub, UI scripts or window the click picks nothing.
 */
#include "quests/UIEventTypePicker.h"

#include "core/GameManager.h"
#include "quests/UIGameEventWindow.h"
#include "ui/UIScripts.h"

namespace zolt {

void UIEventTypePicker::OnClick(const engine::widgets::PointerEvent&) {
    GameManager* hub = GameManager::Instance();
    if (UIGameEventWindow* window =
            hub && hub->uiScripts ? hub->uiScripts->uiGameEvent.get() : nullptr)
        window->PickEventType(GameEventType);
}

}  // namespace zolt
