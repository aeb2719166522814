// `UIDailyTasks`: the daily tasks page of the quests window: the day's activity points (a bar
// full at 100, a label and a badge that wobbles on each change), the chest strip, and one
// `UIDailyTaskItem` row per task of the hub's list in list order. While enabled it redraws the
// points and chests on `UpdateDailyTaskPoints`, the chests on `UpdateDailyTaskThresholds` and the
// rows on `UpdateDailyTasks`; a drag of the list and a disabling hide the chests' tooltips.
// Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "ui/SceneTemplate.h"

#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
class ProgressBar;
class ScrollView;
}  // namespace engine::widgets

class UICustomGridList;
class UIDailyTaskItem;
class UIDailyTasksThreshold;

class UIDailyTasks : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<UICustomGridList> grid;
    SceneTemplate rowTemplate;  // a copy carries a UIDailyTaskItem
    engine::Ref<engine::GameObject> noTasksLeftContainer;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Label> points;
    engine::Ref<engine::GameObject> dailyTasksPointsHolder;
    engine::Ref<UIDailyTasksThreshold> thresholds;

    void UpdateDailyTaskPoints();
    void UpdateDailyTasks();
    void StartPointsAnimation();
    void ResetPositions();
    // The rows of the last build, in list order.
    std::vector<UIDailyTaskItem*> Rows() const;
    bool PointsAnimationPlaying() const { return pointsAnimation_.IsPlaying(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetThresholdChests();
    void HideTooltips();
    engine::Routine FixDailyChestAnchors();

    engine::Sequence pointsAnimation_;
};

}  // namespace zolt
