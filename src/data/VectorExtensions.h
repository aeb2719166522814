// `Vector2Extensions` and `Vector3Extensions`: copies of a vector with its sign flipped or one
// coordinate replaced. Stateless.
#pragma once

#include "engine/Math.h"

namespace zolt {

class Vector2Extensions {
public:
    static constexpr engine::Vector2 Negative(engine::Vector2 v) { return v * -1.0f; }
};

class Vector3Extensions {
public:
    static constexpr engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace zolt
