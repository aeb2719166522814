// `UIButtonComponent`: a click on its object enables, disables (the default) or toggles another
// component; without a target the click does nothing. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"

namespace zolt {

class UIButtonComponent : public engine::Component,
                          public engine::widgets::EventReceiver,
                          public OnClickHandler {
public:
    enum class Action { Enable = 0, Disable = 1, Toggle = 2 };

    engine::Ref<engine::Component> target;
    Action action = Action::Disable;

    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
