/*
 * Looks the sprite up again at each enabling before naming its image.
 */
#include "ui/OSSpriteSwitcher.h"

namespace zolt {

void OSSpriteSwitcher::OnEnable() {
    sprite = GetComponent<engine::widgets::Sprite>();
    if (engine::widgets::Sprite* s = sprite.get()) s->SetSpriteName(androidSpriteName);
}

}  // namespace zolt
