// `UIDailyTaskThresholdItem`: one chest of the daily-task points bar, on its button. `Set` reads
// the chest of its place (20, 40, 60, 80 or 100 points) from the hub: whether the day's points
// reach it, whether it was collected, its look (glowing and pulsing while it waits to be
// collected, dimmed below its points, open once collected), its tooltip text and its reward
// rows. A tap on a collectable chest collects it (the rewards toast first, the request after;
// the collected state comes by push; the button is given back when the collect ends, also when
// the chest goes away first); on any other chest it shows the tooltip. A place whose chest the
// server did not send among the others shows a locked chest (logged). Main thread only; the
// widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <cstdint>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine::widgets

class DailyTaskThresholdReward;

class UIDailyTaskThresholdItem : public engine::Component {
public:
    // The texts of a collected chest.
    static constexpr engine::Color kCollectedColor{0.22745098f, 0.40784314f, 0, 1};

    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::widgets::Sprite> icon;     // carries a scale tween
    engine::Ref<engine::widgets::Widget> tooltip;  // carries an alpha tween
    engine::Ref<engine::widgets::Label> tooltipDescription;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate rewardTemplate;  // a copy carries a UIDailyTaskThresholdReward

    std::int32_t threshold = 0;
    bool buttonIsCollectable = false;
    bool currentThresholdIsCollected = false;
    engine::Ref<engine::widgets::Button> activeButton;

    // `index` 0 to 4 (another one is refused, logged).
    void Set(int index, engine::widgets::Button* thresholdButton);
    void SetRewards(const DailyTaskThresholdReward& reward);
    void ResetPositions();
    // The chest's button.
    void CollectTaskReward();
    void HideTooltip();

private:
    engine::Routine ICollectThresholdChest();
};

}  // namespace zolt
