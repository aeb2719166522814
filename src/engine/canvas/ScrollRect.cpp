/*
 * Slides the content by writing its local position. Drags pass through `ScrollBy`, which clamps to
 * the two positions given by `Ends`; normalized values are converted with the same two positions.
 * Both routes finish in `SetContentPosition`, which stores the coordinate and runs the callback.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::canvas {

namespace {

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    return GetComponent<RectTransform>();
}

bool ScrollRect::Ends(int axis, float& at0, float& at1) const {
    const RectTransform* view = View();
    const RectTransform* c = content.get();
    if (!view || !c) return false;
    const Rect v = view->rect();
    const Rect r = c->rect();
    // The content's edges are scaled into the view's units, because its rectangle is measured
    // before its own scale applies.
    const float scale = Axis(c->gameObject().transform().localScale(), axis);
    const float viewMin = axis == 0 ? v.xMin : v.yMin;
    const float viewMax = axis == 0 ? v.xMax : v.yMax;
    const float contentMin = (axis == 0 ? r.xMin : r.yMin) * scale;
    const float contentMax = (axis == 0 ? r.xMax : r.yMax) * scale;
    // Position p puts the content's low edge at p + contentMin.
    at0 = viewMin - contentMin;
    // With both pivots in the middle, a view 100 wide and content 300 wide give at0 = -50 + 150 =
    // 100 and at1 = 50 - 150 = -100; position 0 then reads (100 - 0) / 200 = 0.5.
    at1 = viewMax - contentMax;
    return true;
}

float ScrollRect::Normalized(int axis) const {
    float at0 = 0, at1 = 0;
    if (!Ends(axis, at0, at1)) return 0;
    const float p = Axis(content->gameObject().transform().localPosition(), axis);
    // Content that fits has no range to divide by, so only the side of `at0` it lies on is told.
    if (!(at0 - at1 > 0)) return p < at0 ? 1.0f : 0.0f;
    return (at0 - p) / (at0 - at1);
}

void ScrollRect::SetNormalized(int axis, float value) {
    float at0 = 0, at1 = 0;
    if (!Ends(axis, at0, at1)) return;
    // The value is not clamped: 1.5 places the content beyond its high end.
    SetContentPosition(axis, at0 + (at1 - at0) * value);
}

void ScrollRect::SetContentPosition(int axis, float position) {
    if (!content) return;
    Transform& t = content->gameObject().transform();
    Vector3 p = t.localPosition();
    float& coordinate = axis == 0 ? p.x : p.y;
    // An unchanged position runs no callback.
    if (coordinate == position) return;
    coordinate = position;
    t.SetLocalPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollBy(Vector2 delta) {
    if (!content) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float at0 = 0, at1 = 0;
        // Worked out anew for each axis, since the callback of the x move may have changed or
        // cleared `content`.
        if (!Ends(axis, at0, at1)) return;
        const float p = Axis(content->gameObject().transform().localPosition(), axis);
        const float low = std::min(at0, at1), high = std::max(at0, at1);
        // Content that fits stays where its low edge meets the view's.
        const float next = at0 - at1 > 0
                               ? std::clamp(p + (axis == 0 ? delta.x : delta.y), low, high)
                               : at0;
        SetContentPosition(axis, next);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = isActiveAndEnabled();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    // The pointer's screen movement in the view's own units.
    const Vector3 scale = gameObject().transform().lossyScale();
    // A scale near zero counts as 1 to avoid a huge step; otherwise 30 pixels at scale 2 move the
    // content 15 units.
    const float sx = std::abs(scale.x) > 1e-6f ? scale.x : 1.0f;
    const float sy = std::abs(scale.y) > 1e-6f ? scale.y : 1.0f;
    ScrollBy({e.delta.x / sx, e.delta.y / sy});
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace zolt::engine::canvas
