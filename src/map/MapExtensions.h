// `MapExtensions`: whether a position lies in a rectangle of the map, given by its top-left
// corner (smaller x, larger y) and its bottom-right corner (larger x, smaller y), edges included.
// The 3D forms test x and z, the ground plane of the 3D map. Pure; any thread.
#pragma once

#include "engine/Math.h"

namespace zolt {

class MapExtensions {
public:
    static constexpr bool InsideBounds(engine::Vector2 v, engine::Vector2 topLeft,
                                       engine::Vector2 bottomRight) {
        return topLeft.x <= v.x && v.x <= bottomRight.x && bottomRight.y <= v.y && v.y <= topLeft.y;
    }
    static constexpr bool InsideBounds(engine::Vector3 v, engine::Vector3 topLeft,
                                       engine::Vector3 bottomRight) {
        return topLeft.x <= v.x && v.x <= bottomRight.x && bottomRight.z <= v.z && v.z <= topLeft.z;
    }
    static constexpr bool OutsideBounds(engine::Vector2 v, engine::Vector2 topLeft,
                                        engine::Vector2 bottomRight) {
        return v.x < topLeft.x || v.x > bottomRight.x || v.y < bottomRight.y || v.y > topLeft.y;
    }
    static constexpr bool OutsideBounds(engine::Vector3 v, engine::Vector3 topLeft,
                                        engine::Vector3 bottomRight) {
        return v.x < topLeft.x || v.x > bottomRight.x || v.z < bottomRight.z || v.z > topLeft.z;
    }
};

}  // namespace zolt
