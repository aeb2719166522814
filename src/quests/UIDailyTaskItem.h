// `UIDailyTaskItem`: one row of the daily tasks window: the task's icon and title, its progress
// (green once reached), its rewards, and the collect button, enabled only while the task waits
// to be collected. A collect shows the rewards toast and disables the button before the request;
// the task list and the points follow by push. A refusal (500) shows the server's message and
// gives the button back, and so does a request that got no answer (code 0); any other code keeps
// the button disabled. A tap on the row only hides the chests' tooltips. Main thread only; the
// widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace engine::widgets

class DailyTask;

class UIDailyTaskItem : public engine::Component {
public:
    static constexpr engine::Color kReachedColor{0.5294118f, 0.88235295f, 0.050980393f, 1};
    static constexpr engine::Color kProgressColor{0.972549f, 0.4627451f, 0.2509804f, 1};

    engine::Ref<engine::widgets::Sprite> taskIcon;
    engine::Ref<engine::GameObject> taskIconGlow;
    engine::Ref<engine::widgets::Label> taskName;
    engine::Ref<engine::widgets::Label> stoneAmount;
    engine::Ref<engine::widgets::Label> woodAmount;
    engine::Ref<engine::widgets::Label> foodAmount;
    engine::Ref<engine::widgets::Label> ironAmount;
    engine::Ref<engine::widgets::Label> silverAmount;
    engine::Ref<engine::widgets::Label> pointsAmount;
    engine::Ref<engine::widgets::Label> progressLabel;
    engine::Ref<engine::widgets::Button> collectTaskButton;
    engine::Ref<engine::widgets::Label> collectTaskButtonLabel;
    engine::Ref<engine::widgets::Sprite> collectRewardBackground;
    engine::Ref<engine::widgets::Grid> rewardsGrid;
    engine::Ref<engine::GameObject> iconHolder;  // carries a scale tween
    engine::Ref<engine::widgets::Sprite> background;

    const std::shared_ptr<DailyTask>& task() const { return task_; }

    void Set(std::shared_ptr<DailyTask> task);
    void UpdateDailyTaskRewards();
    // The collect button.
    void CollectDailyTask();
    // A tap on the row.
    void OnRowTapped();

private:
    engine::Routine ICollectDailyTask();

    std::shared_ptr<DailyTask> task_;
};

}  // namespace zolt
