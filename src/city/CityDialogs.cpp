/*
 * Reaches the shared confirmation dialog and the windows through the UI hub at each call, so
 * callers keep no pointers, and an absent hub simply means that no dialog or window appears.
 */
#include "city/CityDialogs.h"

#include "city/CityHooks.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt::citydialogs {

UIGeneralModalWithConfirmation* Confirmation() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
}

void ShowDialog(UIGeneralModalWithConfirmation& dialog) {
    UIModal::Show(&dialog.gameObject(), 0, true);
}

void CloseDialog() {
    if (UIGeneralModalWithConfirmation* dialog = Confirmation()) dialog->CloseModal();
}

UIWindows* Windows() {
    const UIHolders* hub = UIHooks::Hub();
    return hub ? hub->uiWindows : nullptr;
}

void ShowResourcesItems(std::int32_t resourceType, std::int32_t neededQuantity) {
    // The type and quantity are handed over before the window is shown, so that it does not open
    // on earlier values. Without the hook the window still opens.
    if (CityHooks::SetResourcesItemsAmount)
        CityHooks::SetResourcesItemsAmount(resourceType, neededQuantity);
    if (UIWindows* windows = Windows())
        UIWindow::Show(windows->resourcesItemsQuantity.get(), true);
}

}  // namespace zolt::citydialogs
