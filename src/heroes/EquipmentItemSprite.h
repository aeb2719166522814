// `EquipmentItemSprite`: one row of the hero's paper-doll slot table: the sprite stem the paper
// doll draws for the slot, the item key and the server's "type" that fit it, the slot id it shows
// (1, or 2 for the second accessory) and its one element's placement for each of the six sets.
// `SpriteElement` holds the element's local position, scale and drawing depth per set (a negative
// depth leaves the sprite's depth as it is). Plain values, built once.
#pragma once

#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

class EquipmentItemSprite {
public:
    static constexpr std::size_t kSets = 6;

    class SpriteElement {
    public:
        // `positions` holds x and y for sets 1 to 6 in order; every scale is 1, every depth
        // `depth`.
        SpriteElement(const std::array<std::int32_t, 2 * kSets>& positions, std::int32_t index,
                      std::int32_t depth);
        // Overwrite the entry of one set (0 to 5); an index outside is ignored.
        SpriteElement& SetScale(float scale, std::size_t index);
        SpriteElement& SetDepth(std::int32_t depth, std::size_t index);

        std::int32_t Index = 0;  // the suffix of the element's scene object name: 0 or 2
        std::array<engine::Vector2, kSets> PositionsEquipmentGroup{};
        std::array<float, kSets> Scales{};
        std::array<std::int32_t, kSets> Depths{};
    };

    std::string Sprite_key;
    std::string Item_key;
    std::string server_key;
    std::int32_t Depth = 0;  // carried, not read
    std::vector<SpriteElement> Elements;
    std::int32_t SlotId = 1;
};

}  // namespace zolt
