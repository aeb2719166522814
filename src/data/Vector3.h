// A point or direction in the scene's three dimensions, as the map and touch code pass them.
#pragma once

namespace zolt {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace zolt
