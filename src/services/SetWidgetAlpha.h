// `SetWidgetAlpha`: sets the alpha of `rect` to `val` when set; finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/AnchoredRect.h"
#include "services/TutorialAction.h"

namespace zolt {

class SetWidgetAlpha : public TutorialAction {
public:
    engine::Ref<engine::widgets::AnchoredRect> rect;
    float val = 1;

protected:
    void OnEnter() override;
};

}  // namespace zolt
