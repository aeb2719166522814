// `UIDailyTasksThreshold`: the strip of the five daily-task chests above the task list, one
// button each, carrying its `UIDailyTaskThresholdItem`; `buttonHolder` is the widget whose width
// the chests share. The chests are drawn when the strip starts and on every
// `SetThresholdChests`. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <array>

namespace zolt {

namespace engine::widgets {
class Button;
class Widget;
}  // namespace engine::widgets

class UIDailyTasksThreshold : public engine::Component {
public:
    std::array<engine::Ref<engine::widgets::Button>, 5> thresholdButtons;
    engine::Ref<engine::widgets::Widget> buttonHolder;

    void SetThresholdChests();
    void HideTooltips();

protected:
    void Start() override;
};

}  // namespace zolt
