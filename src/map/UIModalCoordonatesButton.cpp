/*
 * Passes a position to the shared options modal through a click action that carries its three
 * numbers by value, so the button keeps no fields for them. At start the same modal's object
 * becomes the button's view.
 */
#include "map/UIModalCoordonatesButton.h"

#include "core/GameManager.h"
#include "map/UIModalCoordinatesOptions.h"
#include "ui/UIModals.h"

namespace zolt {

namespace {
UIModalCoordinatesOptions* OptionsModal() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->uiModals ? hub->uiModals->coordinatesOptionModal.get() : nullptr;
}
}  // namespace

void UIModalCoordonatesButton::Start() {
    if (UIModalCoordinatesOptions* modal = OptionsModal()) view = &modal->gameObject();
}

void UIModalCoordonatesButton::SetCoordinates(float displayX, float displayY, float displayK) {
    // The modal is looked up anew at each click, not captured here.
    onClick.Add([displayX, displayY, displayK] {
        if (UIModalCoordinatesOptions* modal = OptionsModal())
            modal->SetInfo(displayX, displayY, displayK);
    });
}

}  // namespace zolt
