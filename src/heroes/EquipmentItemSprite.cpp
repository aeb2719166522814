/*
 * Spreads a flat coordinate list over the per-set arrays of an element, whose setters can then
 * adjust single sets in a chain.
 */
#include "heroes/EquipmentItemSprite.h"

namespace zolt {

EquipmentItemSprite::SpriteElement::SpriteElement(
    const std::array<std::int32_t, 2 * kSets>& positions, std::int32_t index, std::int32_t depth)
    : Index(index) {
    for (std::size_t set = 0; set < kSets; ++set) {
        // x and y alternate in the list, so `set` 2 takes entries 4 and 5.
        PositionsEquipmentGroup[set] = {static_cast<float>(positions[2 * set]),
                                        static_cast<float>(positions[2 * set + 1])};
        Scales[set] = 1.0f;
        Depths[set] = depth;
    }
}

EquipmentItemSprite::SpriteElement& EquipmentItemSprite::SpriteElement::SetScale(
    float scale, std::size_t index) {
    // An ignored index still returns the element, so a chain carries on.
    if (index < kSets) Scales[index] = scale;
    return *this;
}

EquipmentItemSprite::SpriteElement& EquipmentItemSprite::SpriteElement::SetDepth(
    std::int32_t depth, std::size_t index) {
    if (index < kSets) Depths[index] = depth;
    return *this;
}

}  // namespace zolt
