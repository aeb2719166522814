// `UIModalOverlay`: sits on the dim overlay behind the modals; a tap on the overlay closes every
// modal (`UIModal::HideAll`). Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

namespace zolt {

class UIModalOverlay : public engine::Component,
                       public engine::widgets::EventReceiver,
                       public OnClickHandler {
public:
    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
