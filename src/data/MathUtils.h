// `MathUtils::LineIntesectsRect`: the coarse test the march layer uses to drop marches whose path
// lies outside the subscribed map area. It compares bounding boxes only: the segment's box and the
// rectangle overlap (touching edges count), so a diagonal that passes beside a corner still
// counts. The rectangle is read as (x, y, width, height) with y its top edge and the height
// reaching down: x = `xMin`, y = `yMin`, width = `width()`, height = `height()` of the
// `engine::Rect` given. Stateless.
#pragma once

#include "engine/Math.h"

namespace zolt {

class MathUtils {
public:
    static bool LineIntesectsRect(engine::Vector2 p1, engine::Vector2 p2, engine::Rect r);
};

}  // namespace zolt
