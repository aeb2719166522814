/*
 * Sets an icon's atlas and sprite name together, since a name is looked up in the atlas the sprite
 * holds. `ShowType` finds the picture by id in the perk or bonus table and passes it to `Show`.
 */
#include "store/StoreIcons.h"

#include "core/Bonuses.h"
#include "core/Perks.h"
#include "data/TextureHandler.h"
#include "engine/widgets/Sprite.h"

#include <utility>

namespace zolt {

void StoreIcons::Show(engine::widgets::Sprite& icon, const BonusImageDetails& image) {
    // Any atlas other than `Research` falls to the game atlas.
    if (const TextureHandler* textures = TextureHandler::Instance())
        icon.SetAtlas(image.atlas == BonusImageDetails::Atlas::Research
                          ? textures->researchAtlas.Reference
                          : textures->gameAtlas.Reference);
    icon.SetSpriteName(std::string(image.imageName));
}

void StoreIcons::ShowGameSprite(engine::widgets::Sprite& icon, std::string sprite) {
    if (const TextureHandler* textures = TextureHandler::Instance())
        icon.SetAtlas(textures->gameAtlas.Reference);
    icon.SetSpriteName(std::move(sprite));
}

bool StoreIcons::ShowType(engine::widgets::Sprite& icon, std::int32_t id, bool isPerk) {
    const BonusImageDetails* image =
        isPerk ? Perks::GetPerkImageDetails(id) : Bonuses::GetBonusImageDetails(id);
    // Returns before the sprite is touched, so on a miss the icon keeps its earlier picture.
    if (!image) return false;
    Show(icon, *image);
    return true;
}

}  // namespace zolt
