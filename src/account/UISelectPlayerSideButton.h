// `UISelectPlayerSideButton`: one side's button of the side window, with two looks: active (the
// button takes clicks, its object fades to full alpha over 0.1 s) and selected (the player's own
// side: no clicks, half transparent). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"

namespace zolt {

class UISelectPlayerSideButton : public engine::Component {
public:
    static constexpr float kFade = 0.1f;

    engine::Ref<engine::widgets::Button> button;

    void SetActive();
    void SetSelected();

private:
    void Look(bool clickable, float alpha);
};

}  // namespace zolt
