// `UINotificationItemWRewards`: the toast with rewards (the rewards template's component): a
// title, an icon and a grid with one row per reward, each copied from `rewardItemTemplate` and
// showing the amount text in its label and the reward's sprite. Rows follow the order of the
// rewards given; with at most 4 rewards the grid puts one reward on each line, with more it keeps
// its own per-line setting. A tap fades the toast out over 0.3 s. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/SceneTemplate.h"

#include <string>
#include <utility>
#include <vector>

namespace zolt {

// Sprite name to amount text, in the order to show.
using Rewards = std::vector<std::pair<std::string, std::string>>;

class UINotificationItemWRewards : public engine::Component,
                                   public engine::widgets::EventReceiver,
                                   public OnClickHandler {
public:
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate rewardItemTemplate;
    Rewards dict;

    void Set(const std::string& titleText, const Rewards& rewards, const std::string& iconName);
    void OnClick(const engine::widgets::PointerEvent&) override;
};

}  // namespace zolt
