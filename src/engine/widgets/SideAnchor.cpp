/*
 * Places an object at a side, corner or the centre of a box taken from its container, or from the
 * screen when it has none. `Apply` measures that box in the parent's space and sets the local
 * position, and `Update` repeats this each frame unless the anchor is to run once.
 */
#include "engine/widgets/SideAnchor.h"

#include "engine/GameObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Root.h"

#include <algorithm>
#include <array>

namespace zolt::engine::widgets {

namespace {
// Fractions run from the bottom-left corner, with y upwards.
Vector2 SideFraction(Side s) {
    switch (s) {
        case Side::BottomLeft:
            return {0, 0};
        case Side::Left:
            return {0, 0.5f};
        case Side::TopLeft:
            return {0, 1};
        case Side::Top:
            return {0.5f, 1};
        case Side::TopRight:
            return {1, 1};
        case Side::Right:
            return {1, 0.5f};
        case Side::BottomRight:
            return {1, 0};
        case Side::Bottom:
            return {0.5f, 0};
        case Side::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}
}  // namespace

void SideAnchor::Apply() {
    std::array<Vector3, 4> corners;
    if (GameObject* c = container_.get()) {
        if (const AnchoredRect* r = AnchoredRect::On(*c)) {
            corners = r->worldCorners();
        } else {
            const Vector3 p = c->transform().position();
            // A container without a rectangle acts as a point, so the box has no size and the
            // relative offset adds nothing.
            corners = {p, p, p, p};
        }
    } else {
        corners = Root::ScreenWorldCorners();
    }
    const GameObject* parent = gameObject().parent();
    Rect box{};
    bool first = true;
    for (const Vector3& w : corners) {
        const Vector3 l = parent ? parent->transform().InverseTransformPoint(w) : w;
        if (first) {
            // Starting from the first corner keeps the parent's origin out of the box.
            box = {l.x, l.y, l.x, l.y};
            first = false;
        }
        box = {std::min(box.xMin, l.x), std::min(box.yMin, l.y), std::max(box.xMax, l.x),
               std::max(box.yMax, l.y)};
    }
    const Vector2 f = SideFraction(side_);
    Transform& t = gameObject().transform();
    const float z = t.localPosition().z;
    // For a box from -200 to 200, the right side, a relative offset of -0.1 and a pixel offset of
    // -10, x is 200 - 40 - 10 = 150.
    t.SetLocalPosition(
        {Lerp(box.xMin, box.xMax, f.x) + relativeOffset_.x * box.width() + pixelOffset_.x,
         Lerp(box.yMin, box.yMax, f.y) + relativeOffset_.y * box.height() + pixelOffset_.y, z});
}

void SideAnchor::Update() {
    Apply();
    // Switched off after placing, so later container moves aren't followed.
    if (runOnlyOnce_) SetEnabled(false);
}

}  // namespace zolt::engine::widgets
