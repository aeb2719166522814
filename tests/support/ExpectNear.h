// Component-wise comparisons of engine vectors within a tolerance, for tests of positions and
// directions computed in single precision.
#pragma once

#include "engine/Math.h"

#include <gtest/gtest.h>

namespace zolt::test {

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace zolt::test
