/*
 * Converts between grid positions and places on the ground plane, and tells whether a place lies
 * within the view or buffer rectangle around a grid position. Both directions share
 * tileMultiplier: GridToWorld refreshes it from the map container, while WorldToGrid only reads
 * it, so after a change of scale a GridToWorld call has to come first. The sizes derive from the
 * tile counts, which Start sets.
 */
#include "map/AR/GridHelperClass.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "map/AR/MapController.h"
#include "map/GridMath.h"

#include <cmath>

namespace zolt::AR {

using engine::Vector2;
using engine::Vector3;

namespace {

// The view is fixed at this many tiles each way, whatever the camera shows.
constexpr std::int32_t kTilesInView = 5;

float Truncated(float v) {
    return static_cast<float>(map::Truncate(v));
}

}  // namespace

Vector2 GridHelperClass::GridBufferSize() const {
    return {std::ceil(2.0f * static_cast<float>(nrOfTilesOnWidth)),
            std::ceil(2.0f * static_cast<float>(nrOfTilesOnHeight))};
}

// Whole extents, not reaches to each side: 5 x 5 tiles give (2.5, 2.5).
Vector2 GridHelperClass::GridBoundsSize() const {
    return {static_cast<float>(nrOfTilesOnWidth) * 0.5f,
            static_cast<float>(nrOfTilesOnHeight) * 0.5f};
}

Vector3 GridHelperClass::GridToWorld(float x, float y) {
    if (const MapController* controller = MapController::Instance();
        controller && controller->mapContainer)
        tileMultiplier = controller->mapContainer->transform().localScale().x;
    const float s = tileMultiplier;
    // Grid y runs along world z, as the map lies flat at height 0.
    return {s * tileSize.x * x, 0, s * tileSize.y * y};
}

Vector2 GridHelperClass::WorldToGrid(Vector3 worldPosition) const {
    const float across = tileSize.x * tileMultiplier;
    const float down = tileMultiplier * tileSize.y;
    // A zero tile size or scale would divide by zero below.
    if (across == 0 || down == 0) return {};
    // With a tile size of 1 and a multiplier of 2, x = 5 gives 2.5 and so 2. Truncation makes
    // position 0 cover both sides of the origin: -0.7 also becomes 0.
    return {Truncated(worldPosition.x / across), Truncated(worldPosition.z / down)};
}

// The size passed in is halved here, then each corner is truncated to a whole tile. Around (10,
// 10) a size of 2.5 gives 8.75 and 11.25, so 8 and 11; the buffer size of 10 gives 5 and 15.
// Corner a has the low x and high z, b the opposite, and a point exactly on an edge counts as
// inside.
bool GridHelperClass::IsOutOf(Vector3 worldPosition, Vector2 gridPosition, Vector2 half) {
    const Vector3 a = GridToWorld(Truncated(gridPosition.x - half.x * 0.5f),
                                  Truncated(gridPosition.y + half.y * 0.5f));
    const Vector3 b = GridToWorld(Truncated(gridPosition.x + half.x * 0.5f),
                                  Truncated(gridPosition.y - half.y * 0.5f));
    return worldPosition.x < a.x || worldPosition.x > b.x || worldPosition.z < b.z ||
           worldPosition.z > a.z;
}

bool GridHelperClass::IsOutOfBounds(Vector3 worldPosition, Vector2 gridPosition) {
    return IsOutOf(worldPosition, gridPosition, GridBoundsSize());
}

bool GridHelperClass::IsOutOfBuffer(Vector3 worldPosition, Vector2 gridPosition) {
    return IsOutOf(worldPosition, gridPosition, GridBufferSize());
}

void GridHelperClass::Start() {
    if (const MapController* controller = MapController::Instance())
        mapCamera = controller->arCamera;
    // Without a camera only the measuring is skipped; the tile counts below do not depend on it.
    if (mapCamera) {
        const int w = engine::Device::ScreenWidth() / 2;
        const int h = engine::Device::ScreenHeight() / 2;
        const Vector3 top = mapCamera->ScreenToWorldPoint(
            {static_cast<float>(-w), static_cast<float>(h), targetDistance});
        const Vector3 bottom = mapCamera->ScreenToWorldPoint(
            {static_cast<float>(w), static_cast<float>(-h), targetDistance});
        engine::Log::Info("TOp: ({:.1f}, {:.1f}, {:.1f}) bottom: ({:.1f}, {:.1f}, {:.1f})", top.x,
                          top.y, top.z, bottom.x, bottom.y, bottom.z);
        width = bottom.x - top.x;
        height = top.z - bottom.z;
    }
    nrOfTilesOnWidth = kTilesInView;
    nrOfTilesOnHeight = kTilesInView;
    started_ = true;
}

}  // namespace zolt::AR
