// `UIDetailRow`: the field holder of a detail row (a name and one value per column, a separator and
// a background); the windows that add such rows fill and show the labels themselves, escaping
// player and server text first. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <vector>

namespace zolt {

class UIDetailRow : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> leftValue;
    std::vector<engine::Ref<engine::widgets::Label>> rightValues;
    engine::Ref<engine::widgets::Sprite> separator;
    engine::Ref<engine::widgets::Sprite> background;
};

}  // namespace zolt
