// `UIRequirementItem`: the parts of one row of the requirements window (a requirement or a
// reward), which the window fills when it builds the row. Set where the row template is built.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UIRequirementItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> label;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Sprite> statusIcon;  // "mark_check" or "mark_x"
    engine::Ref<engine::widgets::Button> actionButton;
};

}  // namespace zolt
