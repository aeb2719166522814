/*
 * Scrolls by moving the panel's object and its clip offset in opposite directions, with
 * `MoveRelative` as the one place that does both. Drags, bar changes and snapping back work out an
 * offset, drop the locked axes and end there. Bars and view drive each other, and `ignoreBars_`
 * stops the echo between them. User callbacks can run in the middle of a drag, so the drag code
 * checks that the view still exists before going on.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Widget.h"

#include <cmath>

namespace zolt::engine::widgets {

namespace {
// Lets a zero scale count as 1, so that dividing by it stays finite.
float NonZero(float s) {
    return s == 0 ? 1.0f : s;
}
float Ratio(float part, float whole) {
    return whole != 0 ? part / whole : 0.0f;
}
}  // namespace

ScrollView::~ScrollView() {
    Unhook();
}

Panel* ScrollView::panel() const {
    return gameObject().GetComponent<Panel>();
}

Bounds ScrollView::bounds() const {
    return ContentBox(gameObject());
}

void ScrollView::LateUpdate() {
    if (!barsPending_) return;
    // Cleared first, so a layout caused by a bar's handler during the update asks for another
    // pass.
    barsPending_ = false;
    UpdateScrollbars(true);
}

bool ScrollView::shouldMoveHorizontally() const {
    const Panel* p = panel();
    const Bounds b = bounds();
    // The small slack keeps rounding errors from making content that just fits count as
    // scrollable.
    return p && b.valid && canMoveHorizontally() &&
           b.size().x > p->finalClipRegion().width() + 0.001f;
}

bool ScrollView::shouldMoveVertically() const {
    const Panel* p = panel();
    const Bounds b = bounds();
    return p && b.valid && canMoveVertically() &&
           b.size().y > p->finalClipRegion().height() + 0.001f;
}

Vector2 ScrollView::dragAmount() const {
    const Panel* p = panel();
    const Bounds b = bounds();
    if (!p || !b.valid) return {};
    const Rect clip = p->finalClipRegion();
    const float hx = clip.width() * 0.5f, hy = clip.height() * 0.5f;
    // These are the clip centre's positions at the two ends of the scroll. For content from 0 to
    // 300 and a clip from 50 to 150, they are 50 and 250, the centre is 100, and the amount is 50
    // / 200 = 0.25. Content exactly as wide as the clip leaves no range, and `Ratio` gives 0.
    const float left = b.min.x + hx, right = b.max.x - hx;
    const float bottom = b.min.y + hy, top = b.max.y - hy;
    const float cx = clip.xMin + hx, cy = clip.yMin + hy;
    return {Ratio(cx - left, right - left), Ratio(top - cy, top - bottom)};
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    Panel* p = panel();
    const Bounds b = bounds();
    if (!p) {
        Log::Error("ScrollView '{}' has no panel on its object", name());
        return;
    }
    if (!b.valid) return;
    const Rect clip = p->finalClipRegion();
    const float hx = clip.width() * 0.5f, hy = clip.height() * 0.5f;
    const float ox = Lerp(b.min.x + hx, b.max.x - hx, x);
    // Runs from top to bottom, since amount 0 means the top while y grows upwards.
    const float oy = Lerp(b.max.y - hy, b.min.y + hy, y);
    // The content moves by the present clip centre minus the wanted one. With content 0 to 300, a
    // clip 50 to 150 and x = 1, that is 100 - 250 = -150, a move to the left.
    Vector2 d{clip.xMin + hx - ox, clip.yMin + hy - oy};
    if (!canMoveHorizontally()) d.x = 0;
    if (!canMoveVertically()) d.y = 0;
    const Vector3 s = gameObject().transform().localScale();
    // The offset was found in the panel's space, and `MoveRelative` takes the parent's, so it is
    // multiplied by the local scale.
    MoveRelative({d.x * NonZero(s.x), d.y * NonZero(s.y), 0});
    if (updateScrollbars) UpdateScrollbars(false);
}

void ScrollView::ResetPosition() {
    SetDragAmount(0, 0, true);
}

void ScrollView::UpdatePosition() {
    const ProgressBar* h = horizontalBar_.get();
    const ProgressBar* v = verticalBar_.get();
    // An axis without a bar goes to its start here, whereas `OnBarChanged` leaves such an axis
    // where it is.
    SetDragAmount(h ? h->value() : 0.0f, v ? v->value() : 0.0f, false);
    UpdateScrollbars(true);
}

// The argument has no effect; the bounds are asked for on every call.
void ScrollView::UpdateScrollbars(bool) {
    const Panel* p = panel();
    if (!p || ignoreBars_) return;
    const Bounds b = bounds();
    const Rect clip = p->finalClipRegion();
    const Vector2 amount = dragAmount();
    // `SetValue` runs `onChange`, which leads to `OnBarChanged`. Without the flag, a bar with
    // steps would pull the view to its rounded value, and the first bar set would scroll the view
    // before the second is shown.
    ignoreBars_ = true;
    auto show = [](ProgressBar* bar, float value, float visible, float content) {
        if (!bar) return;
        if (auto* sb = dynamic_cast<ScrollBar*>(bar))
            sb->SetBarSize(content > 0 ? visible / content : 1.0f);
        bar->SetValue(value);
    };
    show(horizontalBar_.get(), amount.x, clip.width(), b.valid ? b.size().x : 0);
    show(verticalBar_.get(), amount.y, clip.height(), b.valid ? b.size().y : 0);
    ignoreBars_ = false;
}

void ScrollView::MoveRelative(Vector3 offset) {
    Transform& t = gameObject().transform();
    t.SetLocalPosition(t.localPosition() + offset);
    if (Panel* p = panel()) {
        const Vector3 s = t.localScale();
        const Vector2 c = p->clipOffset();
        // The clip offset is in the panel's scaled space: at scale 2, a move of 10 shifts it back
        // by 5. Leaving out the division would make the region drift on screen.
        p->SetClipOffset({c.x - offset.x / NonZero(s.x), c.y - offset.y / NonZero(s.y)});
    }
}

void ScrollView::MoveAbsolute(Vector3 offset) {
    // Subtracting the converted origin cancels the parent's position, leaving its rotation and
    // scale to act on the offset.
    const Vector3 from = ParentPoint({0, 0, 0});
    const Vector3 to = ParentPoint(offset);
    MoveRelative(to - from);
}

bool ScrollView::RestrictWithinBounds(bool) {
    Panel* p = panel();
    const Bounds b = bounds();
    if (!p || !b.valid) return false;
    Vector2 o = p->CalculateConstrainOffset(b);
    if (!canMoveHorizontally()) o.x = 0;
    if (!canMoveVertically()) o.y = 0;
    // Tested after the locked axes are cleared, so an overhang on an axis that can't move doesn't
    // count. The argument is unused.
    if (std::fabs(o.x) < 0.001f && std::fabs(o.y) < 0.001f) return false;
    const Vector3 s = gameObject().transform().localScale();
    MoveRelative({o.x * NonZero(s.x), o.y * NonZero(s.y), 0});
    UpdateScrollbars(false);
    return true;
}

void ScrollView::SetHorizontalScrollBar(ProgressBar* bar) {
    // The old bar's hook goes first, or that bar would keep scrolling this view.
    if (ProgressBar* old = horizontalBar_.get()) old->onChange.Remove(horizontalHook_);
    horizontalBar_ = bar;
    horizontalHook_ = 0;
    if (bar)
        horizontalHook_ = bar->onChange.Add([self = Ref<ScrollView>(this)] {
            if (self) self->OnBarChanged();
        });
    UpdateScrollbars(true);
}

void ScrollView::SetVerticalScrollBar(ProgressBar* bar) {
    if (ProgressBar* old = verticalBar_.get()) old->onChange.Remove(verticalHook_);
    verticalBar_ = bar;
    verticalHook_ = 0;
    if (bar)
        verticalHook_ = bar->onChange.Add([self = Ref<ScrollView>(this)] {
            if (self) self->OnBarChanged();
        });
    UpdateScrollbars(true);
}

void ScrollView::Unhook() {
    if (ProgressBar* b = horizontalBar_.get()) b->onChange.Remove(horizontalHook_);
    if (ProgressBar* b = verticalBar_.get()) b->onChange.Remove(verticalHook_);
}

void ScrollView::OnBarChanged() {
    if (ignoreBars_) return;
    const Vector2 now = dragAmount();
    const ProgressBar* h = horizontalBar_.get();
    const ProgressBar* v = verticalBar_.get();
    // Keeps `UpdateScrollbars` from writing to the bars while one of them is moving the view.
    ignoreBars_ = true;
    SetDragAmount(h ? h->value() : now.x, v ? v->value() : now.y, false);
    ignoreBars_ = false;
}

Vector3 ScrollView::ParentPoint(Vector3 world) const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->transform().InverseTransformPoint(world) : world;
}

void ScrollView::Press(bool pressed, const PointerEvent& e) {
    if (pressed) {
        if (!isActiveAndEnabled()) return;
        if (disableDragIfFits_ && !shouldMoveHorizontally() && !shouldMoveVertically()) return;
        pressed_ = true;
        // Points are kept in the parent's space because the panel's own space moves with the
        // content during a drag.
        lastPoint_ = ParentPoint(e.world);
        return;
    }
    // A release is handled even when the view has been disabled since the press, so the drag state
    // gets cleared. A press without a drag neither snaps nor notifies.
    if (!pressed_) return;
    pressed_ = false;
    const bool dragged = dragging_;
    dragging_ = false;
    if (!dragged) return;
    // Snapping back updates the bars, and their handlers may destroy the view.
    Ref<ScrollView> self(this);
    if (restrictWithinPanel_) RestrictWithinBounds(true);
    if (self) onDragFinished.Invoke();
}

void ScrollView::Drag(const PointerEvent& e) {
    if (!pressed_ || !isActiveAndEnabled()) return;
    const Vector3 point = ParentPoint(e.world);
    Vector3 d = point - lastPoint_;
    lastPoint_ = point;
    if (!dragging_) {
        dragging_ = true;
        Ref<ScrollView> self(this);
        onDragStarted.Invoke();
        if (!self) return;
    }
    if (!canMoveHorizontally()) d.x = 0;
    if (!canMoveVertically()) d.y = 0;
    d.z = 0;
    MoveRelative(d);
    // With `MomentumAndSpring`, content may be pulled past the edge until release; other effects
    // hold it inside on each drag.
    if (restrictWithinPanel_ && dragEffect_ != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true);
    UpdateScrollbars(false);
}

void ScrollView::Describe(std::string& line) const {
    line += enabled() ? " [scroll]" : " [scroll off]";
}

}  // namespace zolt::engine::widgets
