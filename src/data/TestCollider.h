// `TestCollider`: a test component for taps. When clicked ("OnClick" from a tap or the automatic
// tapper, or `TestClick` called directly) it logs "Hit the collider: " and its object's name.
// Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

namespace zolt {

class TestCollider : public engine::Component,
                     public engine::widgets::EventReceiver,
                     public OnClickHandler {
public:
    void TestClick();
    void OnClick(const engine::widgets::PointerEvent& e) override;
};

}  // namespace zolt
