// `GridHelperClass`: the grid arithmetic of the 3D map. Grid (x, y) lies on the ground plane at
// map-parent-local (s x, 0, s y), s the map container's local x scale (the tile multiplier, read
// by every grid-to-world conversion and kept for the way back). When it starts it measures the
// view through the controller's camera (logged) and fixes the view at 5 x 5 tiles, so the buffer
// the controller keeps is 10 x 10; before that its counts are 0. One per scene (`Singleton`).
// Main thread only.
#pragma once

#include "data/Singleton.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt::AR {

class GridHelperClass : public Singleton<GridHelperClass> {
public:
    float targetDistance = 10;
    float width = 0;
    float height = 0;
    std::int32_t nrOfTilesOnWidth = 0;
    std::int32_t nrOfTilesOnHeight = 0;
    engine::Vector2 tileSize{1, 1};
    float tileMultiplier = 1;
    engine::Ref<engine::Camera> mapCamera;

    // (ceil(2 W), ceil(2 H)) and (W / 2, H / 2), W and H the tile counts.
    engine::Vector2 GridBufferSize() const;
    engine::Vector2 GridBoundsSize() const;
    engine::Vector2 TileSize() const { return tileSize; }
    // The view measured and the tile counts set.
    bool HasStarted() const { return started_; }

    // Takes the map container's x scale as the multiplier (kept as it was without a container).
    engine::Vector3 GridToWorld(float x, float y);
    engine::Vector3 GridToWorld(engine::Vector2 gridPosition) {
        return GridToWorld(gridPosition.x, gridPosition.y);
    }
    // Truncated toward zero with the multiplier of the last conversion; (0, 0) while that is 0.
    engine::Vector2 WorldToGrid(engine::Vector3 worldPosition) const;

    // Whether a world position lies outside the rectangle of `GridBoundsSize` (or of
    // `GridBufferSize`) around a grid position.
    bool IsOutOfBounds(engine::Vector3 worldPosition, engine::Vector2 gridPosition);
    bool IsOutOfBuffer(engine::Vector3 worldPosition, engine::Vector2 gridPosition);

protected:
    void Start() override;

private:
    bool started_ = false;
    bool IsOutOf(engine::Vector3 worldPosition, engine::Vector2 gridPosition, engine::Vector2 half);
};

}  // namespace zolt::AR
