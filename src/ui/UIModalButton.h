// `UIModalButton`: binds a clickable widget to a modal view. A click (or a call of `OnClick` from
// code, as the map does to reopen a tile's modal) runs the action, then every `onClick` callback:
//   Show                  forget the pending tile action, then `UIModal::Show(view, delayModal,
//                         darkOverlay)`; by default 0.6 s after the click and without the overlay;
//   Hide                  the hide routine of `view` after `delayModal`;
//   HideExistingAndShow   `UIModal::HideAll`, then the show.
// Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Events.h"

namespace zolt {

class UIModalButton : public engine::Component,
                      public engine::widgets::EventReceiver,
                      public OnClickHandler {
public:
    enum class ModalAction { Show = 0, Hide = 1, HideExistingAndShow = 2 };

    ModalAction mAction = ModalAction::Show;
    float delayModal = 0.6f;
    bool darkOverlay = false;
    engine::Ref<engine::GameObject> view;
    engine::widgets::Callbacks<> onClick;

    void OnClick();
    void OnClick(const engine::widgets::PointerEvent&) override { OnClick(); }
};

}  // namespace zolt
