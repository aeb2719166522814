/*
 * Turns a pooled object's kind into text, using a table for the contiguous values and separate
 * tests for the two effects, which lie far above them.
 */
#include "map/AR/MapAssetType.h"

#include <array>
#include <string>
#include <utility>

namespace zolt::AR {

std::string MapAssetTypeName(MapAssetType type) {
    // Indexed by the enumerator's value, so the order must follow the enum from 0 to 29 without a
    // gap.
    static constexpr std::array<std::string_view, 30> kNames = {
        "None",          "EmptyTile",   "CastleBackdrop", "Castle1",      "Castle2",
        "Castle3",       "Castle4",     "Castle5",        "Castle6",      "Stone",
        "Wood",          "Iron",        "Food",           "Silver",       "Gold",
        "Moster",        "Landmark1",   "Landmark2",      "Landmark3",    "Landmark4",
        "Wonder",        "MonsterWraith", "MonsterOgre",  "MonsterDragon", "MarchScout",
        "MarchGather",   "MarchAttack", "MarchRally",     "CastleShield", "WonderShield"};
    const auto value = static_cast<std::int32_t>(type);
    // The sign is tested before the cast, since a negative value would become a huge index. A
    // value such as 50 matches nothing and comes out as "50".
    if (value >= 0 && static_cast<std::size_t>(value) < kNames.size())
        return std::string(kNames[static_cast<std::size_t>(value)]);
    if (type == MapAssetType::EffectFire) return "EffectFire";
    if (type == MapAssetType::EffectSmoke) return "EffectSmoke";
    return std::to_string(value);
}

}  // namespace zolt::AR
