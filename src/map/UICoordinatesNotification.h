// `UICoordinatesNotification`: the short notice that confirms a jump on the map, "S: k   X: x
// Y: y": it fades in over 0.3 s, stays 2 s and fades out over 0.3 s; the object stays active.
// A new jump starts the notice over. Lives on the kingdom view's top menu and is reused for every
// jump. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

#include <string>
#include <string_view>

namespace zolt {

class UICoordinatesNotification : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kShownSeconds = 2;

    engine::Ref<engine::widgets::Label> outputLabel;
    // The widget that fades (the notice's own when not set).
    engine::Ref<engine::widgets::Widget> widget;

    void ShowCoordinatesNotification(std::string_view k, std::string_view x, std::string_view y);

private:
    engine::Routine Fade(engine::Ref<engine::widgets::Widget> target);
};

}  // namespace zolt
