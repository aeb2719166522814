// `UIChangePlayerSideButton`: the profile's change-side button: opens the side window marked as
// opened from the profile (which it stays). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"

namespace zolt {

class UIChangePlayerSideButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> button;

    static void OnClick();

protected:
    void Awake() override;
};

}  // namespace zolt
