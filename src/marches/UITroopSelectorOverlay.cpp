/*
 * Switches between a free troop selection and a covered one by toggling the component's own game
 * object, its children and two buttons. Unset references are skipped.
 */
#include "marches/UITroopSelectorOverlay.h"

#include "engine/widgets/Button.h"

namespace zolt {

void UITroopSelectorOverlay::SetState(State state) {
    currentState = state;
    engine::GameObject& overlay = gameObject();
    if (state == State::None) {
        overlay.SetActive(false);
        if (startMarchButton) startMarchButton->SetIsEnabled(true);
        if (autoSelectTroopsButton) autoSelectTroopsButton->SetIsEnabled(true);
        return;
    }
    overlay.SetActive(true);
    // All children go off before one message comes on, so a change from NoTroops to NoEmbassy
    // leaves no earlier child showing.
    for (std::size_t i = 0; i < overlay.childCount(); ++i)
        if (engine::GameObject* child = overlay.GetChild(i)) child->SetActive(false);
    if (startMarchButton) startMarchButton->SetIsEnabled(false);
    if (autoSelectTroopsButton) autoSelectTroopsButton->SetIsEnabled(false);
    if (state == State::NoEmbassy && noReinforcements) noReinforcements->SetActive(true);
    if (state == State::NoTroops && noTroops) noTroops->SetActive(true);
}

}  // namespace zolt
