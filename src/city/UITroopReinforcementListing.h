// `UITroopReinforcementListing`: the row of a reinforcement list (the embassy's received troops,
// the wonder's reinforcements): a background, the troop's name and count and its picture. A field
// holder; the lists fill it. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UITroopReinforcementListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> background;
    engine::Ref<engine::widgets::Label> troopName;
    engine::Ref<engine::widgets::Label> troopAmount;
    engine::Ref<engine::widgets::Sprite> troopIcon;
};

}  // namespace zolt
