// `UIToggleButtons`: colours the two halves of a toggle: while the toggle is on, `onState` takes
// `selectedColor` and `offState` `disabledColor`; while it is off the two colours change places.
// `CheckState` recolours; it runs at every enabling and on every click of its object (windows that
// set the toggle by code call it too). Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"

namespace zolt {

class UIToggleButtons : public engine::Component,
                        public engine::widgets::EventReceiver,
                        public OnClickHandler {
public:
    engine::Ref<engine::widgets::Sprite> onState;
    engine::Ref<engine::widgets::Sprite> offState;
    engine::Ref<engine::widgets::Toggle> toggle;
    engine::Color selectedColor{0.70980394f, 0.9254902f, 0.29411766f, 1};   // 181, 236, 75
    engine::Color disabledColor{0.52156866f, 0.52156866f, 0.52156866f, 1};  // 133 grey

    void CheckState();
    void OnClick(const engine::widgets::PointerEvent&) override { CheckState(); }

protected:
    void OnEnable() override { CheckState(); }
};

}  // namespace zolt
