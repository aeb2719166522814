// `UIVipScreenIndicator`: the VIP badge of the main screen (`uiScripts.uiVipIndicator`): the
// player's VIP level in both of its looks, the default one while VIP time is stopped and the
// active one while it runs. Redrawn by `GameManager::UpdateVIPInterface`. Main thread only; parts
// may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
}

class UIVipScreenIndicator : public engine::Component {
public:
    engine::Ref<engine::GameObject> defaultLook;
    engine::Ref<engine::GameObject> activeLook;
    engine::Ref<engine::widgets::Label> levelLabel;        // on the default look
    engine::Ref<engine::widgets::Label> activeLevelLabel;  // on the active look

    // From `Game.VipState` (level 0, stopped, without one).
    void UpdateInformation();
};

}  // namespace zolt
