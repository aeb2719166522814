// `StoreIcons`: the icons the subscription windows draw from the two icon tables: a bonus type's
// or a perk's picture (`BonusImageDetails`: which atlas, which sprite) and a named sprite of the
// game atlas ("gold_l"). The atlas is the texture handler's reference atlas, so the icon follows
// the resolution switch; without a handler only the sprite name is set. Main thread only.
#pragma once

#include "core/BonusImageDetails.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine::widgets {
class Sprite;
}

class StoreIcons {
public:
    static void Show(engine::widgets::Sprite& icon, const BonusImageDetails& image);
    static void ShowGameSprite(engine::widgets::Sprite& icon, std::string sprite);
    // The picture of a bonus type (`isPerk` false) or perk type; false when the table has none.
    static bool ShowType(engine::widgets::Sprite& icon, std::int32_t id, bool isPerk);
};

}  // namespace zolt
