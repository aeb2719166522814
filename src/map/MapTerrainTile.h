// `MapTerrainTile`: the terrain of a grid position where the map has no record: a landmark of the
// player's kingdom, the wonder with its margin and the forest around it, or else a hash of the
// position inside its kingdom (so every kingdom has the same terrain) into grass, forest, swamp,
// mountains and hills. The forest picks one of two sprites at random on every call (the engine's
// random source, which tests seed). Main thread only (it reads the model root).
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace zolt {

class MapTerrainTile {
public:
    // A `KingdomTileResource::TileSpriteType` as a number.
    static std::int32_t GetSpriteTileType(engine::Vector2 gridPosition);
    static std::int32_t GetSpriteTileType(float x, float y) { return GetSpriteTileType({x, y}); }
    // The hash alone: the kind of open ground at a position.
    static std::int32_t GroundType(engine::Vector2 gridPosition);
};

}  // namespace zolt
