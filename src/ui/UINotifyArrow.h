// `UINotifyArrow`: an arrow pointing at something new; a tap fades it out over 1 s and then
// deactivates it. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

namespace zolt {

class UINotifyArrow : public engine::Component,
                      public engine::widgets::EventReceiver,
                      public OnClickHandler {
public:
    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
