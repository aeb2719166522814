/*
 * Picks the sprite type of a position by trying three sources in order: landmarks, the war zone,
 * and last the ground hash. The first match wins, so a landmark inside the forest still shows as a
 * landmark.
 */
#include "map/MapTerrainTile.h"

#include "core/Game.h"
#include "engine/Random.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomTileResource.h"
#include "map/Landmark.h"

#include <cmath>
#include <cstdlib>

namespace zolt {

using Type = KingdomTileResource::TileSpriteType;

std::int32_t MapTerrainTile::GetSpriteTileType(engine::Vector2 p) {
    const auto& landmarks = Game::KingdomLandmarks;
    for (std::size_t i = 0; i < landmarks.size(); ++i) {
        // An empty entry (id 0, before the login data) lies nowhere.
        if (landmarks[i].ID == 0) continue;
        // The index in the list selects the sprite: entry 2 gives `Landmark1` + 2. Skipped empty
        // entries still count, so the list must keep the order of the enum.
        if (landmarks[i].Coordinates == p)
            return static_cast<std::int32_t>(Type::Landmark1) + static_cast<std::int32_t>(i);
    }
    switch (KingdomGridHandler::IsWarZoneForest(p)) {
        case KingdomGridHandler::WarZoneArea::Forest:
            // The upper bound is exclusive, hence the + 1 that lets `WarZoneForest2` be drawn.
            return engine::Random::Range(static_cast<int>(Type::WarZoneForest1),
                                         static_cast<int>(Type::WarZoneForest2) + 1);
        case KingdomGridHandler::WarZoneArea::WonderMargin:
            return static_cast<std::int32_t>(Type::WonderMargin);
        case KingdomGridHandler::WarZoneArea::Wonder:
            return static_cast<std::int32_t>(Type::Wonder1);
        case KingdomGridHandler::WarZoneArea::None:
            break;
    }
    return GroundType(p);
}

std::int32_t MapTerrainTile::GroundType(engine::Vector2 p) {
    // Wraps the position into one kingdom of 512 by 1024: x = 600 counts as 88.
    const float lx = std::fmod(p.x, 512.0f);
    const float ly = std::fmod(p.y, 1024.0f);
    float d = ly * std::sin(ly);
    // The divisor is zero when `ly` is 0; 1 takes its place.
    if (d == 0) d = 1;
    const float v = (lx * std::cos(lx)) / d * 91843.68f;
    // `fmod` keeps the sign of `v`, so the absolute value is needed for `r` to fall in 0 to 99.
    const float scaled = std::fabs(std::fmod(v, 40.0f) * 234.34f);
    // Bounded by 40 * 234.34: the truncation is defined (a NaN position reads 0).
    const int r = std::isfinite(scaled) ? static_cast<int>(scaled) % 100 : 0;
    // The limits are cumulative shares of 100: grass 59, forest 10, swamp 5, mountains 10, hills
    // 16. At x = 512, `lx` is 0, so `r` is 0 and the result is `Grass1`.
    if (r < 19) return static_cast<std::int32_t>(Type::Grass1);
    if (r < 39) return static_cast<std::int32_t>(Type::Grass2);
    if (r < 59) return static_cast<std::int32_t>(Type::Grass3);
    if (r < 64) return static_cast<std::int32_t>(Type::Forest1);
    if (r < 69) return static_cast<std::int32_t>(Type::Forest2);
    if (r < 74) return static_cast<std::int32_t>(Type::Swamp1);
    if (r < 79) return static_cast<std::int32_t>(Type::Mountain1);
    if (r < 84) return static_cast<std::int32_t>(Type::Mountain2);
    if (r < 92) return static_cast<std::int32_t>(Type::Hills1);
    return static_cast<std::int32_t>(Type::Hills2);
}

}  // namespace zolt
