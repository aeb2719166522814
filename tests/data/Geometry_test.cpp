// Directions, collisions, paths, the shuffle, the vector helpers and the node mappings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

#include "data/MathUtils.h"
#include "data/TransformEx.h"
#include "data/VectorExtensions.h"
#include "data/ZOLT_Utils.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

using namespace zolt;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using zolt::test::ExpectNear;

TEST(ZOLT_Utils, DirectionsTruncateWithTheSinglePrecisionFactor) {
    struct Case {
        Vector2 to;
        int degrees;
    };
    // Angles grow from +x towards +y. Straight down gives 269 and not 270, and {1, -1} gives 314
    // and not 315, because the single precision result falls just short and the fraction is
    // dropped. Rounding instead would change these answers. Two equal points give 0.
    for (const Case& c : {Case{{1, 0}, 0}, Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -1}, 269},
                          Case{{1, -1}, 314}, Case{{1, 1}, 45}, Case{{0, 0}, 0}}) {
        EXPECT_EQ(ZOLT_Utils::GetDirectionXY({0, 0}, c.to), c.degrees) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(ZOLT_Utils::GetDirectionXY({5, 5}, {5, 4}), 269);       // differences, not points
    // In the XZ plane 0 is +z and the angle grows towards +x; the heights 7 and -3 play no part.
    EXPECT_EQ(ZOLT_Utils::GetDirectionXZ({0, 7, 0}, {0, -3, 1}), 0);  // +z
    EXPECT_EQ(ZOLT_Utils::GetDirectionXZ({0, 0, 0}, {1, 0, 0}), 90);  // +x
    EXPECT_EQ(ZOLT_Utils::GetDirectionXZ({0, 0, 0}, {-1, 0, 0}), 269);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN angle cannot be converted to int in a defined way, so the answer is fixed at 0.
    EXPECT_EQ(ZOLT_Utils::GetDirectionXY({0, 0}, {nan, 1}), 0);
}

TEST(ZOLT_Utils, ClampIntWraps) {
    struct Case {
        int a, max, expected;
    };
    // The result lies in 0 to max - 1. For -7 and 5 the C++ remainder is -2, and adding 5 gives 3;
    // the smallest int leaves -2 for 7 and so gives 5. A max of zero or less answers 0, which also
    // avoids a division by zero.
    for (const Case& c :
         {Case{-1, 5, 4}, Case{-7, 5, 3}, Case{7, 5, 2}, Case{0, 5, 0}, Case{5, 5, 0},
          Case{std::numeric_limits<int>::min(), 7, 5},
          Case{-1, std::numeric_limits<int>::max(), 2147483646}, Case{3, 0, 0}, Case{3, -2, 0}}) {
        EXPECT_EQ(ZOLT_Utils::ClampInt(c.a, c.max), c.expected) << c.a << " " << c.max;
    }
}

TEST(ZOLT_Utils, CircleCollisions) {
    // The distance 2 equals the sum of the radii, and only a smaller distance counts.
    EXPECT_FALSE(ZOLT_Utils::CircleCircleCollision({0, 0, 0}, 1, {2, 0, 0}, 1));  // touching
    EXPECT_TRUE(ZOLT_Utils::CircleCircleCollision({0, 0, 0}, 1, {1.9f, 0, 0}, 1));

    struct Case {
        Vector2 from, to;
        int result;
        Vector2 pt1, pt2;
    };
    // The points belong to the whole line, in the direction of travel, and are filled in even when
    // the result is 0. The result is not a count of hits on the segment: {0, 0} to {2, 0} gives 2
    // although just {1, 0} lies on it, and the reverse direction gives 1 with that hit as pt1.
    for (const Case& c :
         {Case{{-2, 0}, {2, 0}, 2, {-1, 0}, {1, 0}}, Case{{0, 0}, {2, 0}, 2, {-1, 0}, {1, 0}},
          Case{{2, 0}, {0, 0}, 1, {1, 0}, {-1, 0}}, Case{{2, 0}, {3, 0}, 0, {-1, 0}, {1, 0}},
          Case{{-2, 1}, {2, 1}, 1, {0, 1}, {0, 0}},    // tangent
          Case{{-2, 3}, {2, 3}, 0, {0, 0}, {0, 0}},    // misses
          Case{{1, 1}, {1, 1}, 0, {0, 0}, {0, 0}}}) {  // zero length
        // Starting at {9, 9} shows whether the call writes both points: unused ones must come back
        // as zero.
        Vector2 pt1{9, 9}, pt2{9, 9};
        EXPECT_EQ(ZOLT_Utils::CircleLineCollision(c.from, c.to, {0, 0}, 1, pt1, pt2), c.result)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        ExpectNear(pt1, c.pt1);
        ExpectNear(pt2, c.pt2);
    }
    EXPECT_TRUE(ZOLT_Utils::pointOnLine({1, 1}, {0, 2}, {2, 0}));
    EXPECT_TRUE(ZOLT_Utils::pointOnLine({2, 2}, {0, 0}, {2, 2}));  // edges included
    EXPECT_TRUE(ZOLT_Utils::pointOnLine({0, 2}, {0, 0}, {2, 2}));  // a box test, not a line
    EXPECT_FALSE(ZOLT_Utils::pointOnLine({3, 1}, {0, 0}, {2, 2}));
}

TEST(ZOLT_Utils, SmoothPathRunsThroughThePoints) {
    std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    auto controls = ZOLT_Utils::PathControlPointGenerator(points);
    ASSERT_EQ(controls.size(), 5u);
    // The extra end points mirror the neighbour: {0, 0} minus the step {10, 0} gives {-10, 0}, and
    // {10, 10} plus the step {0, 10} gives {10, 20}.
    ExpectNear(controls[0], {-10, 0, 0});
    ExpectNear(controls[4], {10, 20, 0});
    ExpectNear(ZOLT_Utils::Interp(controls, 0), points[0]);
    // Five control points make two sections, so t = 0.5 is the joint between them, where the curve
    // meets the middle point.
    ExpectNear(ZOLT_Utils::Interp(controls, 0.5f), points[1]);
    ExpectNear(ZOLT_Utils::Interp(controls, 1), points[2]);

    auto path = ZOLT_Utils::GenerateSmoothPath(points);
    ASSERT_EQ(path.size(), 60u);
    ExpectNear(path.back(), points.back());
    ExpectNear(path[29], points[1]);  // k = 30 of 60 is t = 0.5
    EXPECT_GT(path.front().x, 0.0f);  // t = 0 itself is left out

    // A closed path continues across the closing point.
    std::vector<Vector3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    auto closed = ZOLT_Utils::PathControlPointGenerator(loop);
    // First and last point are the same, so the point before the start is loop[2] and the one
    // after the end is loop[1]. Mirrored ends would leave a kink at the joint.
    ExpectNear(closed[0], loop[2]);
    ExpectNear(closed[5], loop[1]);

    // Out of contract: a fixed answer, never a fault.
    EXPECT_EQ(ZOLT_Utils::GenerateSmoothPath({{1, 2, 3}}).size(), 1u);
    EXPECT_TRUE(ZOLT_Utils::GenerateSmoothPath({}).empty());
    Vector3 before = ZOLT_Utils::Interp(controls, -3);  // first section, extrapolated
    EXPECT_TRUE(std::isfinite(before.x) && std::isfinite(before.y));
    ExpectNear(ZOLT_Utils::Interp({}, 0.5f), {0, 0, 0});
    ExpectNear(ZOLT_Utils::Interp(controls, std::numeric_limits<float>::quiet_NaN()), points[0]);
}

TEST(ZOLT_Utils, SmoothLineInsertsBetweenPoints) {
    std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}};
    auto line = ZOLT_Utils::SmoothLine(points, 1);
    // 4 / 1 = 4 gives 3 points inside the first segment; 1 / 1 = 1 gives none.
    ASSERT_EQ(line.size(), 6u);
    ExpectNear(line[0], points[0]);
    ExpectNear(line[4], points[1]);
    ExpectNear(line[5], points[2]);
    // Checks that the inserted points move forward and stay inside the segment, without fixing
    // their spacing.
    for (int j = 1; j <= 3; ++j) {
        EXPECT_GT(line[j].x, line[j - 1].x);
        EXPECT_LT(line[j].x, 4.0f);
    }
    // A spacing of zero or less inserts nothing and returns the three points.
    EXPECT_EQ(ZOLT_Utils::SmoothLine(points, 0).size(), 3u);
    EXPECT_EQ(ZOLT_Utils::SmoothLine(points, -1).size(), 3u);
    // The length divided by the spacing is about 1e18, far beyond an int, so the number of
    // inserted points is capped: 9,999 of them plus the two ends.
    EXPECT_EQ(ZOLT_Utils::SmoothLine({{0, 0, 0}, {1e9f, 0, 0}}, 1e-9f).size(), 10'001u);
}

TEST(ZOLT_Utils, ShuffleIsAPermutationFromTheSource) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    // Two generators with the same seed yield the same sequence, so both shuffles must agree.
    std::mt19937 a(7), b(7);
    auto first = items, second = items;
    ZOLT_Utils::Shuffle(first, &a);
    ZOLT_Utils::Shuffle(second, &b);
    EXPECT_EQ(first, second);  // same source, same order
    // The unchanged order is a permutation too, so this checks that something moved; sorting then
    // shows that no item was lost or doubled.
    EXPECT_NE(first, items);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items);

    std::vector<int> one{5}, none;
    ZOLT_Utils::Shuffle(one);
    ZOLT_Utils::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(MathUtils, LineIntersectsRectByBoundingBoxes) {
    const Rect area{0, 10, 10, 20};  // x 0, top 10, width 10, height 10: y from 0 to 10
    struct Case {
        Vector2 p1, p2;
        bool overlaps;
    };
    // Only the box around the line is compared with the area, and shared edges count. The last
    // case really passes the corner outside, at y = 11 where x = 0, but its box covers x 0 to 3
    // and y 9 to 10 of the area, so the answer is true.
    for (const Case& c : {Case{{1, 1}, {2, 2}, true}, Case{{-5, 5}, {15, 5}, true},
                          Case{{10, 5}, {12, 5}, true},     // touching the right edge
                          Case{{11, 5}, {12, 5}, false},    // right of it
                          Case{{-3, 5}, {-1, 5}, false},    // left of it
                          Case{{5, 11}, {5, 12}, false},    // above the top
                          Case{{5, -2}, {5, -1}, false},    // below the bottom
                          Case{{-2, 9}, {3, 14}, true}}) {  // a diagonal beside the corner
        EXPECT_EQ(MathUtils::LineIntesectsRect(c.p1, c.p2, area), c.overlaps)
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
    }
}

TEST(VectorExtensions, CopiesWithOneChange) {
    EXPECT_EQ(Vector2Extensions::Negative({1, -2}), (Vector2{-1, 2}));
    EXPECT_EQ(Vector3Extensions::SetX({1, 2, 3}, 9), (Vector3{9, 2, 3}));
    EXPECT_EQ(Vector3Extensions::SetY({1, 2, 3}, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(Vector3Extensions::SetZ({1, 2, 3}, 9), (Vector3{1, 2, 9}));
}

class TransformExTest : public test::EngineTest {};

TEST_F(TransformExTest, ClearDetachesAtOnceAndDestroysAtTheEndOfTheFrame) {
    auto& node = MakeObject("node");
    // A Ref tests false once its object is destroyed, which lets the test tell detached children
    // from destroyed ones.
    engine::Ref<engine::GameObject> a(node.AddChild("a")), b(node.AddChild("b"));
    // A second child with the name "a" and a child of its own: neither may keep Clear from
    // emptying the node.
    node.AddChild("a").AddChild("grandchild");
    EXPECT_EQ(&TransformEx::Clear(node), &node);
    EXPECT_EQ(node.childCount(), 0u);
    EXPECT_TRUE(a);  // still there until the frame ends
    Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(TransformExTest, PointMappingsIgnoreScale) {
    auto& parent = MakeObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    // A quarter turn about y takes the +z axis to +x.
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({3, 3, 3});
    auto& node = parent.AddChild("node");
    node.transform().SetLocalPosition({0, 0, 1});
    node.transform().SetLocalScale({5, 5, 5});
    // The node sits at parent + rotate(scale(0, 0, 1)) = (13, 0, 0), facing +x.
    ExpectNear(node.transform().position(), {13, 0, 0});
    // Only the rotation and position apply: 13 + 2 = 15. With the combined scale of 3 * 5 the
    // point would land at x = 43.
    Vector3 world = TransformEx::TransformPointUnscaled(node, {0, 0, 2});
    ExpectNear(world, {15, 0, 0});
    ExpectNear(TransformEx::InverseTransformPointUnscaled(node, world), {0, 0, 2});
    // A turn about two axes makes the order of the steps matter, so the round trip fails unless
    // the inverse undoes them in reverse.
    node.transform().SetLocalEulerAngles({30, 0, 45});
    Vector3 p{1, 2, 3};
    ExpectNear(TransformEx::InverseTransformPointUnscaled(
                   node, TransformEx::TransformPointUnscaled(node, p)),
               p);
}
