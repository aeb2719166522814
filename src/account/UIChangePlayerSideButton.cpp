/*
 * Connects the button to a static handler that marks the side window as opened from the profile
 * before showing it, so the mark is already in place when the window appears.
 */
#include "account/UIChangePlayerSideButton.h"

#include "account/UISelectPlayerSide.h"
#include "core/GameManager.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

void UIChangePlayerSideButton::Awake() {
    if (button) button->onClick.Add(&UIChangePlayerSideButton::OnClick);
}

void UIChangePlayerSideButton::OnClick() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiScripts || !hub->uiWindows) return;
    if (UISelectPlayerSide* window = hub->uiScripts->uiSelectPlayerSide.get())
        window->openFromUserProfile = true;
    UIWindow::Show(hub->uiWindows->selectPlayerSide.get(), false);
}

}  // namespace zolt
