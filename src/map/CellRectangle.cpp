/*
 * Does the cell arithmetic of a moving view: one function limits a rectangle to the world, one
 * compares it with the subscribed cells to find those to drop and to add, and one tells when the
 * view has moved far enough. Rows grow upwards, so the top left corner holds the largest y.
 */
#include "map/CellRectangle.h"

#include "map/MapExtensions.h"

#include <algorithm>
#include <cstdint>

namespace zolt::map {

using engine::Vector2;

std::array<Vector2, 2> ClampToWorld(const std::array<Vector2, 2>& rectangle) {
    constexpr float kLastColumn = 2047;
    constexpr float kLastRow = 1023;
    // Each side is limited in one direction only, so a rectangle wholly outside comes out
    // inverted: a left of 2050 stays while the right becomes 2047, and DiffCells then adds
    // nothing.
    const auto [topLeft, bottomRight] = rectangle;
    return {Vector2{std::max(topLeft.x, 0.0f), std::min(topLeft.y, kLastRow)},
            Vector2{std::min(bottomRight.x, kLastColumn), std::max(bottomRight.y, 0.0f)}};
}

CellChanges DiffCells(const std::vector<Vector2>& subscribed, Vector2 topLeft,
                      Vector2 bottomRight) {
    CellChanges changes;
    for (const Vector2 cell : subscribed)
        if (MapExtensions::OutsideBounds(cell, topLeft, bottomRight))
            changes.dropped.push_back(cell);

    const auto isSubscribed = [&](Vector2 cell) {
        return std::find(subscribed.begin(), subscribed.end(), cell) != subscribed.end();
    };
    // The corners are whole cells. A rectangle of wild size (a corrupt measure or point) stops at
    // the world's cell counts, which no view comes near.
    constexpr std::int64_t kMaxColumns = 2048;
    constexpr std::int64_t kMaxRows = 1024;
    for (std::int64_t i = 0; i < kMaxColumns && topLeft.x + static_cast<float>(i) <= bottomRight.x;
         ++i)
        for (std::int64_t j = 0; j < kMaxRows && bottomRight.y + static_cast<float>(j) <= topLeft.y;
             ++j) {
            const Vector2 cell{topLeft.x + static_cast<float>(i),
                               bottomRight.y + static_cast<float>(j)};
            if (!isSubscribed(cell)) changes.added.push_back(cell);
        }
    return changes;
}

// Either axis is enough. With g 1, b 4 and s 1, a shift of 0.5 gives 0.5 + 1 + 0.5 = 2, not above
// 4 / 2, so false; 0.6 gives true.
bool MovedPastHalfCell(Vector2 p, Vector2 q, Vector2 g, Vector2 b, Vector2 s) {
    return p.x + g.x + s.x / 2 > q.x + b.x / 2 || p.x - g.x - s.x / 2 < q.x - b.x / 2 ||
           p.y + g.y + s.y / 2 > q.y + b.y / 2 || p.y - g.y - s.y / 2 < q.y - b.y / 2;
}

}  // namespace zolt::map
