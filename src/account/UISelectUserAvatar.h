// `UISelectUserAvatar`: the avatar grid of the profile's change-avatar panel. Each showing numbers
// the portraits among the grid's children 1, 2, ... in their order (sprite "<side>_avatar_<n>")
// and marks the one of the player's current avatar type. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
}

class UIUserAvatar;

class UISelectUserAvatar : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    std::vector<engine::Ref<UIUserAvatar>> avatars;

    // Marks the portrait of the current avatar type.
    void UpdateAvatars();

protected:
    void OnEnable() override;
};

}  // namespace zolt
