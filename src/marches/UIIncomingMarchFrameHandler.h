// `UIIncomingMarchFrameHandler`: the coloured frame around the screen while marches head for the
// player (the hub's `uiComponents.incomingMarchesFrame`): red while any of them is a rally, an
// attack, a scout or a gathering march, blue otherwise; hidden, with the marches menu rebuilt,
// once none is left. It follows `GameManager.UpdateIncomingMarches` while enabled and draws itself
// once when it starts. Lives beside the frame, not on it; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zolt {

class UIIncomingMarchFrameHandler : public engine::Component {
public:
    static constexpr engine::Color kDanger{1, 0, 0, 1};
    static constexpr engine::Color kSafe{0, 0, 1, 1};

    void UpdateView();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
