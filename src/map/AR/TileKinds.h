// The kinds of content a 3D tile shows (`TileType`), the placement of its detail canvas
// (`DetailsCanvasType`) and the collider of each kind (`TileColliderSettings`, a scene setting).
// Pure; any thread.
#pragma once

#include "engine/Math.h"
#include "map/KingdomTileResource.h"

#include <cstdint>

namespace zolt::AR {

// The 2D tiles' kinds (Terrain 1 to WonderForest 7); the 3D tiles use Terrain, Resource,
// Castle, Monster and Wonder.
using TileType = KingdomTileResource::TileType;

enum class DetailsCanvasType : std::int32_t { None = 0, Castle = 1, Resource = 2, Monster = 3, Wonder = 4 };

struct TileColliderSettings {
    TileType tileType = TileType::Terrain;
    engine::Vector3 center;
    float sizeMultiplier = 1;
};

}  // namespace zolt::AR
