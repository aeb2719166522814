/*
 * Sends a click and a direct call of `ShowStore` down one path, which requires the hub, its window
 * holder and the store window.
 */
#include "store/GoToStoreButton.h"

#include "core/GameManager.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

void GoToStoreButton::OnClick() {
    ShowStore();
}

void GoToStoreButton::ShowStore() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->store)
        UIWindow::Show(hub->uiWindows->store.get(), /*hideLauncherWindow=*/true);
}

}  // namespace zolt
