/*
 * Sets the state before raising the event, so listeners that call `IsShown` read the new value.
 */
#include "ui/ShowHideComponent.h"

#include "engine/GameObject.h"

namespace zolt {

void ShowHideComponent::Show() {
    gameObject().SetActive(true);
    showHideState = ShowHideState::Shown;
    onShow.Invoke();
}

void ShowHideComponent::Hide() {
    showHideState = ShowHideState::Hidden;
    onHide.Invoke();
}

}  // namespace zolt
