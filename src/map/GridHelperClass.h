// `GridHelperClass`: the screen-space measures of the 2D world map. Its tiles are sprites of
// 384 x 192 units laid out isometrically: grid (x, y) sits at world (192 x, 96 y), half a sprite
// per grid step on each axis, so rows interleave. From the screen in UI units it derives how many
// tiles a view holds, the tile window the 2D grid keeps around its reference point and the
// quarter-screen move after which that window is moved.
//
// One instance, made on first use from the active height of the UI root tagged "MainRootUI" and
// the device's screen, and kept: a later change of screen size does not rebuild it (`Reset` is
// for tests). Without such a root the UI units are the screen's pixels. Main thread only.
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace zolt {

class GridHelperClass {
public:
    static GridHelperClass& Instance();
    // Forgets the instance; the next `Instance` measures the screen again.
    static void Reset();

    static constexpr engine::Vector2 SpriteSize() { return {384, 192}; }

    // (ceil(2.5 W) + 5, ceil(2 H)) tiles, W and H the tiles across and down the view.
    engine::Vector2 GridBufferSize() const;
    // (W / 2, H / 2) tiles.
    engine::Vector2 GridBoundsSize() const;

    static engine::Vector3 GridToWorld(std::int32_t x, std::int32_t y);
    static engine::Vector3 GridToWorld(engine::Vector2 gridPosition);
    // Not rounded: a world position between tiles gives a fractional grid position.
    static engine::Vector2 WorldToGrid(engine::Vector3 worldPosition);

    // Whether the world position `current` has left the rectangle of `GridBoundsSize` (or of
    // `GridBufferSize`) around the grid position `reference`.
    bool IsOutOfBounds(engine::Vector3 current, engine::Vector2 reference) const;
    bool IsOutOfBuffer(engine::Vector3 current, engine::Vector2 reference) const;

    engine::Vector2 ScreenSize;  // the visible area in UI units
    engine::Vector2 m_SpriteSize = SpriteSize();
    std::uint32_t m_NrOfSpritesOnHeight = 0;  // 2 ceil(ScreenSize.y / 192)
    std::uint32_t m_NrOfSpritesOnWidth = 0;   // 2 ceil(ScreenSize.x / 384)

private:
    GridHelperClass();
    bool IsOutOf(engine::Vector3 current, engine::Vector2 reference, engine::Vector2 size) const;
};

}  // namespace zolt
