// What both map renderers' cell subscriptions decide as the view moves: which subscribed cells
// leave the rectangle of cells [top-left, bottom-right] (the top-left cell has the smaller x and
// the larger y) and which of its cells are new, and whether the view has moved more than half a
// cell from the point of the last subscription. Pure; any thread.
#pragma once

#include "engine/Math.h"

#include <array>
#include <vector>

namespace zolt::map {

struct CellChanges {
    std::vector<engine::Vector2> dropped;  // in the order subscribed
    std::vector<engine::Vector2> added;    // column by column, x then y ascending
};

// The rectangle [top-left, bottom-right] cut to the cells of the world (columns 0 to 2047, rows 0
// to 1023). Near an edge the rectangle reaches past the world, where an id by the cell formula
// names a cell on the far side one row away (or is negative). A rectangle wholly outside the world
// comes back inverted: it holds no cell.
std::array<engine::Vector2, 2> ClampToWorld(const std::array<engine::Vector2, 2>& rectangle);

CellChanges DiffCells(const std::vector<engine::Vector2>& subscribed, engine::Vector2 topLeft,
                      engine::Vector2 bottomRight);

// `view` and `reference` grid positions; `gridBuffer` the renderer's tile buffer, `buffer` its
// subscription rectangle in tiles, `cellSize` the cell in tiles.
bool MovedPastHalfCell(engine::Vector2 view, engine::Vector2 reference, engine::Vector2 gridBuffer,
                       engine::Vector2 buffer, engine::Vector2 cellSize);

}  // namespace zolt::map
