// `ZOLT_Utils`: the maker's small geometry library: direction angles in whole degrees, circle
// collisions, Catmull-Rom paths through points, a per-coordinate smoothed line, an integer wrap
// and a shuffle. Angles are in degrees. The operations are stateless and run on any thread,
// except `Shuffle` without a source, which draws from the shared `defaultRng` (seeded from the
// clock at first use, not guarded: main thread only).
//
// Out-of-contract input gives a fixed result instead of a fault: `ClampInt` with a `max` below 1
// gives 0; a direction from or to a point that is not a number gives 0; a path of fewer than two
// points is returned as it is; `Interp` clamps its section index into the control points;
// `SmoothLine` inserts nothing for a segment size that is not positive and at most 10 000 points
// per segment.
#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace zolt {

class ZOLT_Utils {
public:
    // Heading from `from` to `to` in the horizontal plane, 0 to 359: atan2(dx, dz), so 0 is +z
    // and 90 is +x; the factor 57.295780181884766 (180 / pi in single precision, slightly above)
    // and the truncation make (0, -1) 269.
    static int GetDirectionXZ(engine::Vector3 from, engine::Vector3 to);
    // The same in the plane: atan2(dy, dx), so 0 is +x and 90 is +y.
    static int GetDirectionXY(engine::Vector2 from, engine::Vector2 to);

    // `a` wrapped into 0 to `max` - 1 (-1 wraps to `max` - 1).
    static int ClampInt(int a, int max);

    // The centres are closer than the sum of the radii; touching circles do not collide.
    static bool CircleCircleCollision(engine::Vector3 centre1, float radius1,
                                      engine::Vector3 centre2, float radius2);
    // The circle's intersections with the line through `from` and `to`: 2 when `pt2` lies on the
    // segment's box, else 1 when `pt1` does, else 0 (a tangent gives `pt1` alone). `pt1` and `pt2`
    // are (0, 0) unless computed; a segment of length zero gives 0.
    static int CircleLineCollision(engine::Vector2 from, engine::Vector2 to, engine::Vector2 centre,
                                   float radius, engine::Vector2& pt1, engine::Vector2& pt2);
    // Whether `point` lies in the axis-aligned box spanned by `from` and `to`, edges included
    // (not whether it is on the line itself).
    static bool pointOnLine(engine::Vector2 point, engine::Vector2 from, engine::Vector2 to);

    // 20 points per given point along a uniform Catmull-Rom path, from one step after the first
    // point to the last one.
    static std::vector<engine::Vector3> GenerateSmoothPath(
        const std::vector<engine::Vector3>& points);
    // The points with a mirrored control point before the first and after the last; a closed
    // path (first and last points equal) continues across the closing point instead.
    static std::vector<engine::Vector3> PathControlPointGenerator(
        const std::vector<engine::Vector3>& points);
    // The point at `t` (0 to 1) of the Catmull-Rom path over the control points (at least 4;
    // fewer give the first point, or (0, 0, 0) for none).
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& controls, float t);
    // Every point, and between neighbours (distance / `segmentSize`, truncated, is k) the k - 1
    // points at i + j / k of three Hermite curves, one per coordinate, keyed at the point indexes
    // with smoothed tangents: half the difference of the two neighbours inside, the one-sided
    // difference at the ends.
    static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& points,
                                                   float segmentSize);

    static std::mt19937& defaultRng();
    // Fisher-Yates from the back: k drawn from 0 to n - 1, then n lowered, items k and n swapped.
    template <typename T>
    static void Shuffle(std::vector<T>& list, std::mt19937* source = nullptr) {
        std::mt19937& random = source ? *source : defaultRng();
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> draw(0, n - 1);
            std::size_t k = draw(random);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};

}  // namespace zolt
