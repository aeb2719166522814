/*
 * Turns a supplies id into a sprite name through a fixed table, and picks the background by
 * whether a definition is given.
 */
#include "heroes/SuppliesIconTable.h"

#include <array>
#include <string_view>

namespace zolt {

namespace {

// Kinds 2 to 14, in id order.
constexpr std::array<std::string_view, 13> kStems{
    "superior_gunpowder", "sharp_flint", "tea_ration", "salt_pork",  "cofee",
    "gun_grease",         "weapon_cleaning_kit", "extra_ammo", "hardtack", "tooth_powder",
    "soap",               "tobacco",     "flour_bag"};
constexpr std::int32_t kFirstStemId = 2;

}  // namespace

std::string SuppliesIconTable::IconSprite(std::int32_t suppliesId) {
    std::string_view stem = "bandages";
    // Id 2 takes entry 0 and id 14 entry 12; ids such as 1, 15 or -1 fail the test and keep the
    // bandages.
    if (suppliesId >= kFirstStemId &&
        suppliesId < kFirstStemId + static_cast<std::int32_t>(kStems.size()))
        stem = kStems[static_cast<std::size_t>(suppliesId - kFirstStemId)];
    return "supplies_" + std::string(stem);
}

std::string SuppliesIconTable::BackgroundSprite(const SuppliesItemDefinition* definition) {
    return definition ? "supplies_frame" : "item_bkg_default_empty";
}

}  // namespace zolt
