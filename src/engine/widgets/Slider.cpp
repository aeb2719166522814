/*
 * Turns the pointer's world point into a bar value: press and drag events pass through
 * `Interactive`, then `ValueAt`, then the progress bar's `SetValue`.
 */
#include "engine/widgets/Slider.h"

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Widget.h"

namespace zolt::engine::widgets {

namespace {
// A slider with no collider counts as interactive; one whose collider is off does not.
bool Interactive(const Component& c) {
    const BoxCollider* collider = c.gameObject().GetComponent<BoxCollider>();
    return c.isActiveAndEnabled() && (!collider || collider->enabled());
}
}  // namespace

float Slider::ValueAt(Vector3 worldPoint) const {
    const Widget* w = foregroundWidget();
    if (!w) w = backgroundWidget();
    if (!w) w = gameObject().GetComponent<Widget>();
    if (!w) return value();
    const Rect r = w->localRect();
    const Vector3 l = w->gameObject().transform().InverseTransformPoint(worldPoint);
    // With a rectangle from -100 to 100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 from
    // right to left. A side of zero size gives 0 instead of dividing by zero.
    const float x = r.width() > 0 ? (l.x - r.xMin) / r.width() : 0.0f;
    const float y = r.height() > 0 ? (l.y - r.yMin) / r.height() : 0.0f;
    switch (fillDirection()) {
        case BarDirection::LeftToRight:
            return Clamp01(x);
        case BarDirection::RightToLeft:
            return Clamp01(1 - x);
        case BarDirection::BottomToTop:
            return Clamp01(y);
        case BarDirection::TopToBottom:
            return Clamp01(1 - y);
    }
    return value();
}

void Slider::OnPress(const PointerEvent& e, bool pressed) {
    if (!Interactive(*this)) return;
    if (pressed) {
        SetValue(ValueAt(e.world));
    } else {
        onDragFinished.Invoke();
    }
}

void Slider::OnDrag(const PointerEvent& e, Vector3) {
    if (!Interactive(*this)) return;
    // Uses the pointer's absolute position, not the delta, so no error adds up over a drag.
    SetValue(ValueAt(e.world));
}

}  // namespace zolt::engine::widgets
