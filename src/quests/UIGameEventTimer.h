// `UIGameEventTimer`: the event window's timer block: the time left, the points and their title,
// and, over them, a title of the scoring part. Without that title the block sits 65 units higher
// and takes 65 units less of the stack. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "quests/UIGameEventBlock.h"

#include <string>

namespace zolt {

class UIGameEventTimer : public UIGameEventBlock {
public:
    // The pull upwards of a timer block without its part's title.
    static constexpr float kWithoutTitleOffset = -65;

    engine::Ref<engine::widgets::Label> componentTitle;
    engine::Ref<engine::widgets::Label> eventTimerTitle;
    engine::Ref<engine::widgets::Label> eventTimer;
    engine::Ref<engine::widgets::Label> eventPoints;
    engine::Ref<engine::widgets::Label> eventPointsTitle;

    void SetupVisuals(const std::string& pointsTitle, bool useComponentTitle);
};

}  // namespace zolt
