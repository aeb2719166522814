// `UITroopButton`: the parts of one barracks row (a troop definition with the player's count),
// which the barracks window fills when it builds the row, and whether the row is locked by a
// missing tier research. Set where the row template is built. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UITroopButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> troopAmount;
    engine::Ref<engine::widgets::Label> troopName;
    engine::Ref<engine::widgets::Sprite> troopIcon;
    engine::Ref<engine::widgets::Sprite> lockedBackgroundSprite;
    engine::Ref<engine::widgets::Sprite> lockedSprite;
    engine::Ref<engine::widgets::Sprite> tierSprite;
    bool isLocked = false;
};

}  // namespace zolt
