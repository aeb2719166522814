// What the city's windows share of the scene's dialogs and windows: the shared confirmation
// dialog (found on the hub's modals), shown through the modal stack at once with the overlay and
// closed; the hub's windows; and the resource-items window opened on a missing amount. Main
// thread only. Each answers null, or does nothing, while the scene has no such part.
#pragma once

#include <cstdint>

namespace zolt {

class UIGeneralModalWithConfirmation;
class UIWindows;

namespace citydialogs {

UIGeneralModalWithConfirmation* Confirmation();
void ShowDialog(UIGeneralModalWithConfirmation& dialog);
void CloseDialog();
UIWindows* Windows();
// The resource-items window's resource and missing quantity set, then the window shown with the
// launcher hidden.
void ShowResourcesItems(std::int32_t resourceType, std::int32_t neededQuantity);

}  // namespace citydialogs
}  // namespace zolt
