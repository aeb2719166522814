/*
 * Flips the drop-down between shown and hidden from its own active flag, then lays its grid out
 * again.
 */
#include "comms/UIMessageOptions.h"

#include "comms/UIMessageOptionsDropDown.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"

namespace zolt {

void UIMessageOptions::ToggleDropDown() {
    if (!dropDown) return;
    engine::GameObject& shown = dropDown->gameObject();
    shown.SetActive(!shown.activeSelf());
    if (dropDown->grid) dropDown->grid->Reposition();
}

}  // namespace zolt
