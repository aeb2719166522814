// `UITroopSelectorOverlay`: the cover of the march troop selection shown when the player owns no
// troops (or, unused by the window, has no embassy): it shows the matching message and disables
// the start and auto-select buttons; None hides it and enables both again. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Button;
}

class UITroopSelectorOverlay : public engine::Component {
public:
    enum class State : std::int32_t { None = 0, NoTroops = 1, NoEmbassy = 2 };

    engine::Ref<engine::GameObject> noTroops;
    engine::Ref<engine::GameObject> noReinforcements;
    engine::Ref<engine::widgets::Button> startMarchButton;
    engine::Ref<engine::widgets::Button> autoSelectTroopsButton;
    State currentState = State::None;

    void SetState(State state);
};

}  // namespace zolt
