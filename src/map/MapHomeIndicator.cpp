/*
 * Turns an arrow towards the player's castle and writes the distance beside it. LateUpdate reads
 * the grid's reference point and the castle position afresh on each run, so nothing is carried
 * between frames except the widgets' own state.
 */
#include "map/MapHomeIndicator.h"

#include "core/Game.h"
#include "core/User.h"
#include "map/KingdomGridHandler.h"

#include <cmath>
#include <string>

namespace zolt {

using engine::Vector2;

namespace {

constexpr float kRightAngle = 1.570795f;

// Returns the line's angle in radians, not its gradient; the test for 0 avoids the division for a
// vertical line.
float Slope(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    return dx == 0 ? kRightAngle : std::atan((a.y - b.y) / dx);
}

}  // namespace

float MapHomeIndicator::CalcAngle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    return std::fabs(Slope(p3, p4) - Slope(p1, p2)) * 180 / 3.14159f;
}

void MapHomeIndicator::GoToCastle() {
    KingdomGridHandler* grid = KingdomGridHandler::Instance();
    const User* user = Game::Instance().User.get();
    if (!grid || !user) return;
    grid->CenterGridPosition({static_cast<float>(user->X()), static_cast<float>(user->Y())});
}

void MapHomeIndicator::LateUpdate() {
    const KingdomGridHandler* grid = KingdomGridHandler::Instance();
    const User* user = Game::Instance().User.get();
    if (!grid || !user) return;
    const Vector2 p = grid->currentGridRefferencePoint - Vector2{0, 4};
    const Vector2 c{static_cast<float>(user->X()), static_cast<float>(user->Y())};
    const float d = (p - c).Magnitude();
    // Written as a negation so that a NaN distance hides the arrow too.
    if (!(d > 6)) {
        if (container && container->activeSelf()) container->SetActive(false);
        return;
    }
    if (distance) {
        // Whole units; a distance beyond any map reads as the largest.
        const double whole = std::floor(static_cast<double>(d));
        // Bounded before the cast, which is undefined for values the integer cannot hold; 12.9
        // shows "12 Km".
        distance->SetText(std::to_string(whole < 2e9 ? static_cast<long long>(whole) : 2000000000LL) +
                          " Km");
    }
    if (container && !container->activeSelf()) container->SetActive(true);
    float angle = CalcAngle(c, p, p, p + Vector2{0, 4});
    // Opposite directions share one slope, so a castle to the left needs half a turn more: due
    // right gives 90, due left 90 + 180 = 270.
    if (p.x > c.x) angle += 180;
    if (arrow) arrow->gameObject().transform().SetLocalEulerAngles({0, 0, -angle});
}

}  // namespace zolt
