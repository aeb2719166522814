// `UIDailyTaskThresholdReward`: one reward row of a daily-task chest's tooltip: the item's icon,
// its title and the amount, green once the chest is collected. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class DailyTaskThresholdReward;

class UIDailyTaskThresholdReward : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> tIcon;
    engine::Ref<engine::widgets::Label> tName;
    engine::Ref<engine::widgets::Label> tAmount;

    void Set(const DailyTaskThresholdReward& reward, bool isCollected);
};

}  // namespace zolt
