// `UIDailyReward`: one day of the daily reward calendar: its day label, the reward item's icon
// and title, and one of three looks: to collect today (bright colours, its button collects), 
// collected (the collected mark over a dark overlay, its button off) or locked (the lock over a
// dark overlay). An item the catalogue lacks (null) leaves the icon and the title empty. The
// widgets are set by the scene and may be absent. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class Item;

class UIDailyReward : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> borderSprite;
    engine::Ref<engine::widgets::Sprite> topOverlaySprite;
    engine::Ref<engine::widgets::Sprite> bottomOverlaySprite;
    engine::Ref<engine::widgets::Sprite> backgroundSprite;
    engine::Ref<engine::widgets::Label> dayLabel;
    engine::Ref<engine::widgets::Sprite> rewardIconSprite;
    engine::Ref<engine::widgets::Label> rewardLabel;
    engine::Ref<engine::GameObject> rewardLock;
    engine::Ref<engine::widgets::Sprite> rewardCollected;  // filled as the collect plays
    engine::Ref<engine::GameObject> rewardCollectedDoubleText;
    engine::Ref<engine::GameObject> darkOverlay;
    engine::Ref<engine::widgets::Button> activeButton;

    // Today's reward: a tap on the tile collects it (the calendar's `CollectDailyReward`).
    void SetToCollect(const std::shared_ptr<Item>& item, std::int32_t day);
    void SetCollected(const std::shared_ptr<Item>& item, std::int32_t day);
    void SetLocked(const std::shared_ptr<Item>& item, std::int32_t day);

    // The collect's animation on this tile (the calendar's `AnimateCollectSucces`).
    void AnimateCollect(bool isDoubleReward);

private:
    void ShowReward(const std::shared_ptr<Item>& item, std::int32_t day);
    engine::widgets::Button* OwnButton();
};

}  // namespace zolt
