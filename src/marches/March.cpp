/*
 * Sorts march types into groups and works out how a march moves when a round forest around the
 * kingdom's centre slows it down. `IntersectsForest` finds which parts of the straight way lie in
 * the circle, and everything else builds on that. `GetMarchTotalTimePreview` goes from a speed to
 * a duration, while `ComputeMarchDetails` goes from a known duration to the fractions and times at
 * which the forest edge is crossed. `GetTraveledFraction` and `GetTraveledDistance` then turn time
 * passed into a position, using those details.
 */
#include "marches/March.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "map/GridHelperClass.h"
#include "map/KingdomsHandler.h"
#include "map/WarZone.h"
#include "marches/MarchCacheResource.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

using engine::Vector2;
using engine::Vector3;
using TravelType = March::MarchTravelType;

float Radius() {
    return static_cast<float>(Game::Instance().WarZoneRadius);
}

// The integer product of the radius with itself.
float RadiusSquared() {
    // Multiplied as 64-bit integers and converted once, so the product neither overflows 32 bits
    // nor starts from a rounded radius.
    const std::int64_t radius = Game::Instance().WarZoneRadius;
    return static_cast<float>(radius * radius);
}

// The centre belongs to the kingdom of the start. Callers measure the end from this same centre,
// even when it lies in another kingdom.
Vector2 ForestCentre(Vector2 start) {
    return WarZone::GetCenterGridCoordinates(KingdomsHandler::GetRealKingdomId(start));
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// part / whole; a whole of 0 leaves nothing of that way to cover, so it counts as covered.
float Covered(float part, float whole) {
    return whole != 0 ? part / whole : 1;
}

// The share of one stretch of a march's time that is behind it: `into` of `duration` seconds; a
// stretch of no duration is all behind the march once it has been reached.
float Stretch(float into, float duration, bool reached) {
    return duration != 0 ? into / duration : (reached ? 1.0f : 0.0f);
}

float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

// The crossing point a march leaves or enters the forest by: p1 when it lies on the way, else p2.
Vector2 EdgeOnTheWay(Vector2 a, Vector2 b, Vector2 p1, Vector2 p2) {
    // Meant for a way with one end inside the circle: its line crosses the edge twice, but only
    // one crossing lies between the ends. p2 is taken without a test of its own.
    return March::IsPointOnSegment(a, b, p1) ? p1 : p2;
}

}  // namespace

// Types are also cast straight from a number in the server's object, so a value outside the enum
// can arrive here; it passes every case and gives "Unknown".
std::string_view March::TypeName(Type type) {
    switch (type) {
        case Type::RallyFortStart: return "RallyFortStart";
        case Type::RallyStart: return "RallyStart";
        case Type::None: return "None";
        case Type::Attack: return "Attack";
        case Type::Return: return "Return";
        case Type::Gather: return "Gather";
        case Type::Scout: return "Scout";
        case Type::ScoutReturn: return "ScoutReturn";
        case Type::ReturningAttack: return "ReturningAttack";
        case Type::Trade: return "Trade";
        case Type::ReturningTrade: return "ReturningTrade";
        case Type::AttackMonster: return "AttackMonster";
        case Type::ReturningAttackMonster: return "ReturningAttackMonster";
        case Type::Reinforce: return "Reinforce";
        case Type::ReturningReinforce: return "ReturningReinforce";
        case Type::RallyJoin: return "RallyJoin";
        case Type::Rally: return "Rally";
    }
    return "Unknown";
}

// The types without a case, among them None, RallyStart and RallyFortStart, have no figure.
March::Figure March::FigureOf(Type type) {
    switch (type) {
        case Type::Scout:
        case Type::ScoutReturn:
            return Figure::Scout;
        case Type::Attack:
        case Type::ReturningAttack:
        case Type::AttackMonster:
        case Type::ReturningAttackMonster:
        case Type::Reinforce:
        case Type::ReturningReinforce:
        case Type::RallyJoin:
            return Figure::Army;
        case Type::Return:
        case Type::Gather:
        case Type::Trade:
        case Type::ReturningTrade:
            return Figure::Carrier;
        case Type::Rally:
            return Figure::Rally;
        default:
            return Figure::None;
    }
}

bool March::IsReturning(Type type) {
    switch (type) {
        case Type::Return:
        case Type::ScoutReturn:
        case Type::ReturningAttack:
        case Type::ReturningTrade:
        case Type::ReturningAttackMonster:
        case Type::ReturningReinforce:
            return true;
        default:
            return false;
    }
}

bool March::TakesNoMarchSlot(Type type) {
    return type == Type::RallyJoin || type == Type::Rally;
}

// Gathering, trading, attacking a monster and all the returning types leave the shield up.
bool March::DropsPeaceShield(Type type) {
    switch (type) {
        case Type::RallyStart:
        case Type::Attack:
        case Type::Scout:
        case Type::Reinforce:
        case Type::RallyJoin:
        case Type::Rally:
            return true;
        default:
            return false;
    }
}

// Marches already on their way back, and the two rally types that take no slot.
bool March::CannotBeRecalled(Type type) {
    return IsReturning(type) || TakesNoMarchSlot(type);
}

bool March::IsPointOnSegment(Vector2 A, Vector2 B, Vector2 X) {
    return std::fabs(Distance(X, A) + Distance(X, B) - Distance(A, B)) <= 0.001f;
}

// Crosses the endless line through a and b with a circle around (0, 0), so both points must
// already be relative to the centre and a crossing may lie beyond either end. With radius 5, a
// (-10, 3) and b (10, 3), D is -60 and delta 6400, which gives p1 (4, 3) and p2 (-4, 3): p1 is not
// necessarily the one nearer to a. On false, p1 and p2 are left untouched.
bool March::GetZeroForestIntersectionPoints(Vector2 a, Vector2 b, Vector2& p1, Vector2& p2) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dr = std::sqrt(dx * dx + dy * dy);
    const float dr2 = dr * dr;
    const float D = a.x * b.y - a.y * b.x;
    const float delta = RadiusSquared() * dr2 - D * D;
    // Missing or touching the circle; also a and b the same point, or values beyond any grid.
    if (!(delta > 0) || !(dr2 > 0)) return false;
    // A dy of 0 must count as +1. With a sign of 0, both crossings of a horizontal line would fall
    // on the same point.
    const float s = dy < 0 ? -1.0f : 1.0f;
    const float w = std::sqrt(delta);
    const Vector2 first{(D * dy + s * dx * w) / dr2, (-D * dx + std::fabs(dy) * w) / dr2};
    const Vector2 second{(D * dy - s * dx * w) / dr2, (-D * dx - std::fabs(dy) * w) / dr2};
    if (!Finite(first) || !Finite(second)) return false;
    p1 = first;
    p2 = second;
    return true;
}

// p1 and p2 come back relative to the forest's centre, not as grid coordinates, and keep the
// caller's values when there is no crossing. They are also set when the result is Default but the
// endless line meets the circle: with radius 5, a (-10, 3) and b (-6, 3), the chord's midpoint (0,
// 3) gives 10 + 6 - 4 = 12, so it is not on the way.
March::MarchTravelType March::IntersectsForest(Vector2 A, Vector2 B, Vector2& p1, Vector2& p2) {
    const Vector2 centre = ForestCentre(A);
    const Vector2 a = A - centre;
    const Vector2 b = B - centre;
    const float radius = Radius();
    // An end exactly on the edge counts as outside.
    const bool inA = a.Magnitude() < radius;
    const bool inB = b.Magnitude() < radius;
    const TravelType provisional = inA && inB ? TravelType::AllSlow
                                   : inA      ? TravelType::StartsSlow
                                   : inB      ? TravelType::EndsSlow
                                              : TravelType::Default;
    if (!GetZeroForestIntersectionPoints(a, b, p1, p2)) return provisional;
    if (provisional != TravelType::Default) return provisional;
    // Both ends outside: through the forest only when the chord lies on the way.
    return IsPointOnSegment(a, b, (p1 + p2) * 0.5f) ? TravelType::SlowedMiddle
                                                    : TravelType::Default;
}

March::MarchTravelType March::IntersectsForest(Vector2 A, Vector2 B) {
    Vector2 p1, p2;
    return IntersectsForest(A, B, p1, p2);
}

// Adds up the stretches, each as distance over its own speed. The result is in the time unit of
// `speed`, and 0 stands for input that gives no usable time.
float March::GetMarchTotalTimePreview(Vector2 startPos, Vector2 endPos, float speed) {
    // Written as a negation so that NaN is refused along with 0 and negative speeds.
    if (!(speed > 0)) {
        engine::Log::Warning("March time: speed {} is not above 0; the time is 0", speed);
        return 0;
    }
    const Vector2 centre = ForestCentre(startPos);
    const Vector2 a = startPos - centre;
    const Vector2 b = endPos - centre;
    // Ends for a crossing the arithmetic cannot place (an end on the very edge).
    Vector2 p1 = a, p2 = b;
    const float slow = forestSlowFactor * speed;
    float time = 0;
    switch (IntersectsForest(startPos, endPos, p1, p2)) {
        case TravelType::Default:
            time = Distance(a, b) / speed;
            break;
        case TravelType::SlowedMiddle: {
            // The crossings come in no fixed order along the way, so the one nearer to the start
            // is taken as the entry.
            const bool firstNearer = Distance(a, p1) <= Distance(a, p2);
            const Vector2 entry = firstNearer ? p1 : p2;
            const Vector2 exit = firstNearer ? p2 : p1;
            time = Distance(a, entry) / speed + Distance(entry, exit) / slow +
                   Distance(exit, b) / speed;
            break;
        }
        case TravelType::StartsSlow: {
            const Vector2 edge = EdgeOnTheWay(a, b, p1, p2);
            time = Distance(a, edge) / slow + Distance(edge, b) / speed;
            break;
        }
        case TravelType::EndsSlow: {
            const Vector2 edge = EdgeOnTheWay(a, b, p1, p2);
            time = Distance(a, edge) / speed + Distance(edge, b) / slow;
            break;
        }
        case TravelType::AllSlow:
            time = Distance(a, b) / slow;
            break;
    }
    if (!std::isfinite(time)) {
        engine::Log::Warning("March time: ({}, {}) to ({}, {}) is beyond the map; the time is 0",
                             startPos.x, startPos.y, endPos.x, endPos.y);
        return 0;
    }
    return time;
}

// Splits a known duration over the stretches. The type is filled in even for a `realTime` of 0 or
// less, but the fractions and times then keep their defaults.
March::MarchDetails March::ComputeMarchDetails(Vector2 start, Vector2 end, float realTime) {
    MarchDetails details;
    details.totalTravel = GridHelperClass::GridToWorld(end) - GridHelperClass::GridToWorld(start);
    // A way that cannot be expressed in world space becomes no movement at all, so NaN does not
    // reach the positions.
    if (!Finite(details.totalTravel)) details.totalTravel = {};

    const Vector2 centre = ForestCentre(start);
    const Vector2 a = start - centre;
    const Vector2 b = end - centre;
    Vector2 p1 = a, p2 = b;
    details.travelType = IntersectsForest(start, end, p1, p2);
    if (!(realTime > 0)) return details;  // complete at once: no times to place

    // Fractions along the grid line equal fractions along the world vector; the outside speed is
    // the one that makes the whole way take exactly `realTime`.
    const float way = Distance(a, b);
    const float T = realTime;
    const float f = forestSlowFactor;
    switch (details.travelType) {
        case TravelType::SlowedMiddle: {
            const float f1 = engine::Clamp01(Covered(Distance(a, p1), way));
            const float f2 = engine::Clamp01(Covered(Distance(a, p2), way));
            const float p = std::min(f1, f2);
            const float q = std::max(f1, f2);
            // k is the time for the whole way, counted in units of what it would take entirely
            // outside the forest. If f were 0.5, with p 0.25, q 0.75 and T 60, k is 0.5 + 1 = 1.5;
            // the edge is reached at 10, the forest left at 50, and the last 10 are outside again.
            const float k = 1 - (q - p) + (q - p) / f;
            details.intersectionDistancePercent = p;
            details.secondIntersectionDistancePercent = q;
            details.intersercionTimePassed = T * p / k;
            details.secondIntersectionTimePassed =
                details.intersercionTimePassed + T * (q - p) / (k * f);
            break;
        }
        case TravelType::EndsSlow: {
            const float p = engine::Clamp01(Covered(Distance(a, EdgeOnTheWay(a, b, p1, p2)), way));
            details.intersectionDistancePercent = p;
            // The first stretch is at full speed. If f were 0.5, with p 0.5 and T 60, the edge
            // comes at 30 / 1.5 = 20, leaving 40 for the forest.
            details.intersercionTimePassed = T * p / (p + (1 - p) / f);
            break;
        }
        case TravelType::StartsSlow: {
            const float p = engine::Clamp01(Covered(Distance(a, EdgeOnTheWay(a, b, p1, p2)), way));
            details.intersectionDistancePercent = p;
            // The mirror case, with the slow stretch first: the same numbers give 30 / (1.5 * 0.5)
            // = 40 before the edge.
            details.intersercionTimePassed = T * p / ((1 - p + p / f) * f);  // in the forest
            break;
        }
        case TravelType::Default:
        case TravelType::AllSlow:
            break;  // uniform
    }
    // Times that are not finite would spoil every later position, so the details go back to their
    // defaults and only the travel vector is kept.
    if (!std::isfinite(details.intersercionTimePassed) ||
        !std::isfinite(details.secondIntersectionTimePassed)) {
        const Vector3 travel = details.totalTravel;
        details = {};
        details.totalTravel = travel;  // moves uniformly
    }
    return details;
}

March::MarchDetails March::ComputeMarchDetails(const MarchCacheResource& record) {
    return ComputeMarchDetails(record.CoordInitMarch(), record.CoordFinish(), record.RealTime());
}

// The whole duration less what was left initially, so a march joined partway starts at the right
// place. A result that is not finite counts as no time passed.
float March::GetTimePassed(const MarchCacheResource& record) {
    const float passed = record.RealTime() - record.InitialTimeLeft();
    return std::isfinite(passed) ? passed : 0;
}

float March::GetTraveledFraction(const MarchDetails& details, float realTime, float timePassed) {
    return GetTraveledFraction(details.travelType, details.intersectionDistancePercent,
                               details.secondIntersectionDistancePercent,
                               details.intersercionTimePassed, details.secondIntersectionTimePassed,
                               realTime, timePassed);
}

// Works on the bare values, for callers that do not hold a `MarchDetails`. p and q are fractions
// of the way, t1 and t2 the times at which they are reached. A duration of 0 or less means the
// march has arrived.
float March::GetTraveledFraction(MarchTravelType travelType, float p, float q, float t1, float t2,
                                 float realTime, float timePassed) {
    if (!(realTime > 0)) return 1;
    const float T = realTime;
    const float t = timePassed;
    float fraction = 0;
    switch (travelType) {
        case TravelType::SlowedMiddle:
            // Each stretch adds its share of the way, weighted by how much of its time has passed.
            // With p 0.25, q 0.75, t1 10, t2 50 and T 60, t 30 gives 0.25 + 20 / 40 * 0.5 + 0 =
            // 0.5. Only the middle stretch is bounded on both sides: a negative t gives a negative
            // fraction, and a t past T gives more than 1.
            fraction =
                Stretch(std::min(t, t1), t1, t >= 0) * p +
                Stretch(std::max(0.0f, std::min(t - t1, t2 - t1)), t2 - t1, t >= t1) * (q - p) +
                Stretch(std::max(0.0f, t - t2), T - t2, t >= t2) * (1 - q);
            break;
        case TravelType::StartsSlow:
        case TravelType::EndsSlow:
            // Both types share this formula, since the difference in speed is already contained in
            // t1.
            fraction = Stretch(std::min(t, t1), t1, t >= 0) * p +
                       Stretch(std::max(0.0f, t - t1), T - t1, t >= t1) * (1 - p);
            break;
        case TravelType::Default:
        case TravelType::AllSlow:
            fraction = t / T;
            break;
    }
    return std::isfinite(fraction) ? fraction : 1;
}

// Gives an offset from the start, not a position, and its z is always 0.
Vector3 March::GetTraveledDistance(const MarchDetails& details, float realTime, float timePassed) {
    const float fraction = GetTraveledFraction(details, realTime, timePassed);
    const Vector3 travelled{fraction * details.totalTravel.x, fraction * details.totalTravel.y, 0};
    // A fraction far outside the way (a time left no march has) overflows: the whole way, as for
    // a fraction that is undefined.
    if (std::isfinite(travelled.x) && std::isfinite(travelled.y)) return travelled;
    return {details.totalTravel.x, details.totalTravel.y, 0};
}

}  // namespace zolt
