/*
 * Reduces the segment and the rectangle to left, right, top and bottom edges, then rejects as soon
 * as one axis shows a gap.
 */
#include "data/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace zolt {

bool MathUtils::LineIntesectsRect(engine::Vector2 p1, engine::Vector2 p2, engine::Rect r) {
    const float boxLeft = std::min(p1.x, p2.x);
    const float boxRight = boxLeft + std::fabs(p1.x - p2.x);
    const float boxTop = std::max(p1.y, p2.y);
    const float boxBottom = boxTop - std::fabs(p1.y - p2.y);
    const float rectLeft = r.xMin;
    const float rectRight = r.xMin + r.width();
    // Larger y is higher here: `yMin` 10 with height 4 covers 6 to 10.
    const float rectTop = r.yMin;
    const float rectBottom = r.yMin - r.height();
    if (boxLeft > rectRight) return false;
    if (boxRight < rectLeft) return false;
    if (boxTop < rectBottom) return false;
    if (rectTop < boxBottom) return false;
    return true;
}

}  // namespace zolt
