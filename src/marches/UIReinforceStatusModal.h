// `UIReinforceStatusModal`: before a reinforcement's troop selection opens, the embassy of the
// target castle: how full it is (received / capacity) and the send button, which opens the troop
// selection with the embassy's capacity as the cap of the march. Each showing asks the server
// ("city.cityHandler.getTargetEmbassy") with the button off; a level above 0 turns it on and
// shows the embassy state, level 0 keeps it off and shows the no-embassy state, and any other
// answer (a failure, no answer) changes nothing, so the player cannot go on. The modal
// `uiModals.reinforceStatusModal`; fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

#include <cstdint>

namespace zolt {

class UIReinforceStatusModal : public engine::Component {
public:
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Label> progressBarLabel;
    engine::Ref<engine::widgets::Button> sendReinforcementsButton;
    engine::Ref<engine::GameObject> noEmbassyState;
    engine::Ref<engine::GameObject> embassyState;
    engine::Vector2 targetCoordinates;
    std::uint32_t targetEmbasyCapacity = 0;  // from the last check that found an embassy

    // Keeps the castle's grid position and shows the modal, hiding the open ones.
    void ShowReinforceModal(engine::Vector2 targetCoordinates);
    // The send button: the troop selection of a reinforcement to the castle, capped at the
    // embassy's capacity.
    void ShowSendReinforcementsWindow();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine ICheckEmbassy();
};

}  // namespace zolt
