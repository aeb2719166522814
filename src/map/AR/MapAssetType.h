// `MapAssetType`: the kinds of pooled objects of the 3D map (tiles, models, marches, effects), by
// which the pool keeps its templates and free lists. The resource models are 8 plus a map
// resource type, the monster models 20 plus a monster type. Pure; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace zolt::AR {

enum class MapAssetType : std::int32_t {
    None = 0,
    EmptyTile = 1,
    CastleBackdrop = 2,
    Castle1 = 3,
    Castle2 = 4,
    Castle3 = 5,
    Castle4 = 6,
    Castle5 = 7,
    Castle6 = 8,
    Stone = 9,
    Wood = 10,
    Iron = 11,
    Food = 12,
    Silver = 13,
    Gold = 14,
    Moster = 15,
    Landmark1 = 16,
    Landmark2 = 17,
    Landmark3 = 18,
    Landmark4 = 19,
    Wonder = 20,
    MonsterWraith = 21,
    MonsterOgre = 22,
    MonsterDragon = 23,
    MarchScout = 24,
    MarchGather = 25,
    MarchAttack = 26,
    MarchRally = 27,
    CastleShield = 28,
    WonderShield = 29,
    EffectFire = 98,
    EffectSmoke = 99,
};

// The enumerator's name; the number in decimal for a value without one.
std::string MapAssetTypeName(MapAssetType type);

}  // namespace zolt::AR
