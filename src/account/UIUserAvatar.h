// `UIUserAvatar`: one portrait of the avatar grid, standing for one avatar type; pressed, it
// sends that type for the player's side. A player without a side may only take the first one.
// Main thread only.
#pragma once

#include "core/User.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Sprite;
}

class UIUserAvatar : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> avatarSprite;
    engine::Ref<engine::widgets::Sprite> selectSprite;  // the selection frame
    User::AvatarType selectedAvatar = User::AvatarType::None;

    void OnClick();
    // Marked as the current avatar (full alpha, frame shown) or not (alpha 0.7, no frame).
    void SetSelected(bool selected);
};

}  // namespace zolt
