// `TroopAmountDisplay`: the widgets that the train troops menu and the heal menu of one troop
// kind share (the kind's name, type, picture, strong and weak points and upkeep, the five
// resource lines, the amount's slider and input); each menu's display adds its duration label and
// its action button. And what both menus read the same way: the strong and weak points of a
// troop type from the model's tables, and the building details window's drag relay that a shown
// menu switches off. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
}

struct TroopAmountDisplay {
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Label> troopStrong;
    engine::Ref<engine::widgets::Label> troopWeak;
    engine::Ref<engine::widgets::Label> upkeep;
    engine::Ref<engine::widgets::Label> type;
    engine::Ref<engine::widgets::Sprite> troopIcon;
    engine::Ref<engine::widgets::Slider> amountSlider;
    engine::Ref<engine::widgets::Grid> resourceGrid;
    engine::Ref<engine::widgets::Label> foodResourceAmount;
    engine::Ref<engine::widgets::Label> woodResourceAmount;
    engine::Ref<engine::widgets::Label> ironResourceAmount;
    engine::Ref<engine::widgets::Label> stoneResourceAmount;
    engine::Ref<engine::widgets::Label> silverResourceAmount;
    engine::Ref<engine::widgets::Input> amount;
};

namespace troopmenu {

// The texts of `Game.TroopStrongAgainst[type]` and `Game.TroopWeakAgainst[type]`, joined in
// order; empty for a type without a row.
std::string StrongAgainst(std::uint32_t type);
std::string WeakAgainst(std::uint32_t type);
// The first active and enabled drag relay under `panel`; null without one.
engine::widgets::DragScrollView* FirstActiveRelay(engine::GameObject* panel);

}  // namespace troopmenu

}  // namespace zolt
