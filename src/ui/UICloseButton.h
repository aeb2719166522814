// `UICloseButton`: a clickable widget that closes a scene object: a click deactivates `view`
// and, with `destroyOnClose`, destroys it. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"

namespace zolt {

class UICloseButton : public engine::Component,
                      public engine::widgets::EventReceiver,
                      public OnClickHandler {
public:
    engine::Ref<engine::GameObject> view;
    bool destroyOnClose = false;

    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
