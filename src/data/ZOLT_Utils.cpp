/*
 * Computes headings, circle hits and smoothed point lists from plain vectors. The smooth path runs
 * in two stages: PathControlPointGenerator adds an outer control point at each end, and Interp
 * samples the padded list. SmoothLine works separately, with one Hermite curve per coordinate, and
 * keeps the given points unchanged between its inserted ones.
 */
#include "data/ZOLT_Utils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace zolt {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kRadToDeg = 57.295780181884766;
constexpr int kMaxInsertsPerSegment = 10'000;

int Heading(float first, float second) {
    double angle = std::atan2(static_cast<double>(first), static_cast<double>(second)) * kRadToDeg;
    // Converting a NaN to int is undefined, so it has to leave before the cast below.
    if (std::isnan(angle)) return 0;
    angle = angle < 0 ? angle + 360.0 : std::fmod(angle, 360.0);
    return static_cast<int>(angle);
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Compares the squared distance, so 1e-10 means points less than about 0.00001 apart.
bool NearlyEqual(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// One coordinate's curve: keys at the indexes 0 to n - 1, Hermite between them.
struct Curve {
    // Must stay declared before tangents: members are built in declaration order, and the
    // constructor sizes tangents from values.
    std::vector<float> values;
    std::vector<float> tangents;

    explicit Curve(std::vector<float> v) : values(std::move(v)), tangents(values.size(), 0.0f) {
        const std::size_t n = values.size();
        if (n < 2) return;
        tangents[0] = values[1] - values[0];
        tangents[n - 1] = values[n - 1] - values[n - 2];
        // Inner tangents are half the difference of the two neighbours: values 0, 1, 4 give
        // tangents 1, 2, 3.
        for (std::size_t i = 1; i + 1 < n; ++i) tangents[i] = (values[i + 1] - values[i - 1]) / 2;
    }

    // Blends the keys at key and key + 1, with u from 0 to 1 between them. For values 0, 1, 4, key
    // 0 and u 0.5 this gives 0.125 * 1 + 0.5 * 1 - 0.125 * 2 = 0.375. From the last key on there
    // is no right neighbour, so the last value is returned.
    float Evaluate(std::size_t key, float u) const {
        if (key + 1 >= values.size()) return values.empty() ? 0.0f : values.back();
        const float u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * values[key] + (u3 - 2 * u2 + u) * tangents[key] +
               (-2 * u3 + 3 * u2) * values[key + 1] + (u3 - u2) * tangents[key + 1];
    }
};

}  // namespace

int ZOLT_Utils::GetDirectionXZ(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    return Heading(d.x, d.z);
}

// Passes y first, unlike GetDirectionXZ, so the angle is measured from +x: from (0, 0) to (1, 1)
// is 45.
int ZOLT_Utils::GetDirectionXY(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    return Heading(d.y, d.x);
}

int ZOLT_Utils::ClampInt(int a, int max) {
    if (max < 1) return 0;
    // Adding `max` until a is not negative, then the remainder, in one step.
    long long m = max;
    // The remainder of a negative a is negative or zero, hence the added m: -7 with max 5 gives
    // -2, then 3. The long long keeps that sum from overflowing for a large max.
    return static_cast<int>(((a % m) + m) % m);
}

bool ZOLT_Utils::CircleCircleCollision(Vector3 centre1, float radius1, Vector3 centre2,
                                       float radius2) {
    return (centre1 - centre2).Magnitude() < radius1 + radius2;
}

int ZOLT_Utils::CircleLineCollision(Vector2 from, Vector2 to, Vector2 centre, float radius,
                                    Vector2& pt1, Vector2& pt2) {
    pt1 = {0, 0};
    pt2 = {0, 0};
    // Points on the line are from + d * t. As d points from to back to from, t is 0 at from and -1
    // at to.
    Vector2 d = from - to;
    Vector2 f = from - centre;
    float a = Dot(d, d);
    if (a == 0) return 0;
    float b = 2 * Dot(d, f);
    float c = Dot(f, f) - radius * radius;
    float disc = b * b - 4 * a * c;
    if (!(disc >= 0)) return 0;  // below 0, or not a number
    if (disc == 0) {
        pt1 = from + d * (-b / (2 * a));
        return pointOnLine(pt1, from, to) ? 1 : 0;
    }
    float s = std::sqrt(disc);
    // pt1 takes the larger root and so lies on the from side. From (0, 0) to (10, 0) with centre
    // (5, 0) and radius 1: a 100, b 100, c 24, disc 400, so t is -0.4 and -0.6, giving (4, 0) and
    // (6, 0).
    pt1 = from + d * ((s - b) / (2 * a));
    pt2 = from + d * ((-b - s) / (2 * a));
    if (pointOnLine(pt2, from, to)) return 2;
    return pointOnLine(pt1, from, to) ? 1 : 0;
}

bool ZOLT_Utils::pointOnLine(Vector2 point, Vector2 from, Vector2 to) {
    return point.x >= std::min(from.x, to.x) && point.x <= std::max(from.x, to.x) &&
           point.y >= std::min(from.y, to.y) && point.y <= std::max(from.y, to.y);
}

std::vector<Vector3> ZOLT_Utils::GenerateSmoothPath(const std::vector<Vector3>& points) {
    if (points.size() < 2) return points;
    std::vector<Vector3> controls = PathControlPointGenerator(points);
    const std::size_t count = points.size() * 20;
    std::vector<Vector3> path;
    path.reserve(count);
    // Starts at 1 to leave out the first point and ends at t = 1, the last point. Three points
    // give 60 samples over two segments, 30 each.
    for (std::size_t k = 1; k <= count; ++k)
        path.push_back(Interp(controls, static_cast<float>(k) / static_cast<float>(count)));
    return path;
}

std::vector<Vector3> ZOLT_Utils::PathControlPointGenerator(const std::vector<Vector3>& points) {
    const std::size_t n = points.size();
    if (n < 2) return points;
    std::vector<Vector3> c(n + 2);
    std::copy(points.begin(), points.end(), c.begin() + 1);
    c[0] = c[1] + (c[1] - c[2]);
    c[n + 1] = c[n] + (c[n] - c[n - 1]);
    // For a closed path A, B, C, A the outer controls become C and B, so the curve passes the
    // joint without a kink.
    if (NearlyEqual(c[1], c[n])) {
        c[0] = c[n - 1];
        c[n + 1] = c[2];
    }
    return c;
}

Vector3 ZOLT_Utils::Interp(const std::vector<Vector3>& c, float t) {
    const std::size_t m = c.size();
    if (m < 4) return m == 0 ? Vector3{} : c[0];
    if (std::isnan(t)) t = 0;
    const int sections = static_cast<int>(m) - 3;
    const float total = t * static_cast<float>(sections);
    const int last = static_cast<int>(m) - 4;
    const float floored = std::floor(total);
    // Clamping while still a float keeps an out-of-range value from the int cast. At t = 1 the
    // last section is used with u = 1, which lands on the second-to-last control. Five controls
    // make two sections: t 0.75 gives total 1.5, so i is 1 and u is 0.5.
    int i =
        floored >= static_cast<float>(last) ? last : (floored <= 0 ? 0 : static_cast<int>(floored));
    const float u = total - static_cast<float>(i);
    const Vector3 a = c[i], b = c[i + 1], e = c[i + 2], g = c[i + 3];
    const float u2 = u * u, u3 = u2 * u;
    return ((a * -1 + b * 3 - e * 3 + g) * u3 + (a * 2 - b * 5 + e * 4 - g) * u2 +
            (a * -1 + e) * u + b * 2) *
           0.5f;
}

std::vector<Vector3> ZOLT_Utils::SmoothLine(const std::vector<Vector3>& points, float segmentSize) {
    const std::size_t n = points.size();
    std::vector<float> xs(n), ys(n), zs(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = points[i].x;
        ys[i] = points[i].y;
        zs[i] = points[i].z;
    }
    const Curve cx(std::move(xs)), cy(std::move(ys)), cz(std::move(zs));
    std::vector<Vector3> line;
    line.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        line.push_back(points[i]);
        if (i + 1 >= n || !(segmentSize > 0)) continue;
        const double steps = std::floor((points[i + 1] - points[i]).Magnitude() / segmentSize);
        // Written as a negation so that a NaN distance also inserts nothing.
        if (!(steps >= 2)) continue;
        const int k =
            steps > kMaxInsertsPerSegment ? kMaxInsertsPerSegment : static_cast<int>(steps);
        // Starts at 1 and stops before k because both end points are pushed as given. A distance
        // of 5 with segment size 2 gives k = 2 and one inserted point at u 0.5.
        for (int j = 1; j < k; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(k);
            line.push_back({cx.Evaluate(i, u), cy.Evaluate(i, u), cz.Evaluate(i, u)});
        }
    }
    return line;
}

// Hands out a reference, so every draw advances the one shared sequence instead of restarting it
// from the seed.
std::mt19937& ZOLT_Utils::defaultRng() {
    static std::mt19937 random(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace zolt
