/*
 * Numbers the portraits in the grid, gives each its sprite and avatar type, and marks the current
 * one. OnEnable rebuilds the list that UpdateAvatars walks, so the marks can be redrawn later
 * without numbering again.
 */
#include "account/UISelectUserAvatar.h"

#include "account/UIUserAvatar.h"
#include "core/Game.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

void UISelectUserAvatar::OnEnable() {
    avatars.clear();
    if (!grid) return;
    const auto& user = Game::Instance().User;
    const std::string side =
        std::to_string(static_cast<int>(user ? user->PlayerSide() : PlayerSide::None));
    std::int32_t number = 0;
    engine::GameObject& holder = grid->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        engine::GameObject* child = holder.GetChild(i);
        auto* avatar = child ? child->GetComponent<UIUserAvatar>() : nullptr;
        if (!avatar) continue;
        // Only children that are portraits advance the number: a portrait, a spacer and a portrait
        // become 1 and 2. With side value 2 the second sprite is "2_avatar_2".
        ++number;
        if (avatar->avatarSprite)
            avatar->avatarSprite->SetSpriteName(side + "_avatar_" + std::to_string(number));
        avatar->selectedAvatar = static_cast<User::AvatarType>(number);
        avatars.emplace_back(avatar);
    }
    UpdateAvatars();
}

void UISelectUserAvatar::UpdateAvatars() {
    const auto& user = Game::Instance().User;
    // Without a user the first portrait is marked.
    const std::int32_t current = user ? user->GetAvatarType() : 1;
    for (const auto& avatar : avatars)
        if (avatar)
            avatar->SetSelected(static_cast<std::int32_t>(avatar->selectedAvatar) == current);
}

}  // namespace zolt
