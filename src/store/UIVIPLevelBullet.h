// `UIVIPLevelBullet`: one level of the VIP window's level list: the level number and one of four
// looks (a level passed, the player's own with VIP time stopped or running, a level still
// locked), a dimming overlay while it is not the centred one, and the scale tween that the
// window plays when it is centred. Main thread only; the parts are set by the scene and may be
// absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine
namespace engine::widgets {
class Label;
}

class UIVIPLevelBullet : public engine::Component {
public:
    enum class VipLevelState { Available = 0, Current = 1, Active = 2, Locked = 3 };

    engine::Ref<engine::GameObject> availableLook;
    engine::Ref<engine::GameObject> currentLook;
    engine::Ref<engine::GameObject> activeLook;
    engine::Ref<engine::GameObject> lockedLook;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::GameObject> notFocusedOverlay;
    engine::Ref<engine::TweenScale> scaleTween;

    VipLevelState state = VipLevelState::Locked;
    std::uint32_t level = 0;

    // Stores both, shows the state's look alone and writes the level number.
    void Set(VipLevelState newState, std::uint32_t newLevel);
    // The overlay hides when focused and shows otherwise.
    void Focus(bool on);
};

}  // namespace zolt
