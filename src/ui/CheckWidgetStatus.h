// `CheckWidgetStatus`: mirrors a widget's visibility (inside its panels' clipping and not fully
// transparent) onto a container: while enabled, each frame, when the visibility differs from the
// last one applied (`lastStatus`, false at first and kept while disabled) the container is
// activated or deactivated to match. So a widget that starts invisible leaves its container alone
// until it has been visible once. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Widget.h"

namespace zolt {

class CheckWidgetStatus : public engine::Component {
public:
    engine::Ref<engine::widgets::Widget> widget;
    engine::Ref<engine::GameObject> container;
    bool lastStatus = false;

protected:
    void Update() override;
};

}  // namespace zolt
