// `ScrollView`: scrolls the content of a clipping panel (it sits on the panel's object). Main
// thread only.
//
// The content is every widget below the panel; `bounds()` is its box in the panel's space. The
// view scrolls by moving the panel's object and shifting its clip offset back by as much, so the
// clip region stays where it is on screen and the content slides under it. Positions along an
// axis are drag amounts from 0 to 1: 0 puts the content's left (or top) edge at the region's left
// (or top) edge, 1 its right (or bottom) edge at the region's right (or bottom) edge.
// `ResetPosition` goes to the start (0, 0). Only the axes of the `movement` move.
//
// Dragging (through a DragScrollView on the rows, Events.h) moves the content with the pointer;
// when the pointer is released, a view with `restrictWithinPanel` snaps its content back inside
// the region (covering it when larger, within it when smaller) and `onDragFinished` runs. There is
// no momentum or spring animation: every move lands at once, so a test reads the final place in the
// same frame. The drag effect is kept for the code that sets it. A scroll view that is switched
// off (`SetEnabled(false)`) ignores drags. Scroll bars, when set, show the drag amount and bar size
// after every move, and moving a bar scrolls the view.
//
// The content's bounds are the kept box of the view's object (ContentBox, Widget.h), measured
// again only when something in the content changes, so drags and bar updates cost nothing per
// row. A layout of the content (`LayoutChanged`, what grids and tables call after they place their
// rows) updates the bars once, at the end of the frame, however many layouts ran in it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Geometry.h"

#include <string>

namespace zolt::engine::widgets {

class Panel;
class ProgressBar;
struct PointerEvent;

enum class Movement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView : public Component, public Describable {
public:
    ~ScrollView() override;

    Callbacks<> onDragStarted;
    Callbacks<> onDragFinished;

    Movement movement() const { return movement_; }
    void SetMovement(Movement m) { movement_ = m; }
    DragEffect dragEffect() const { return dragEffect_; }
    void SetDragEffect(DragEffect e) { dragEffect_ = e; }
    bool restrictWithinPanel() const { return restrictWithinPanel_; }
    void SetRestrictWithinPanel(bool on) { restrictWithinPanel_ = on; }
    bool disableDragIfFits() const { return disableDragIfFits_; }
    void SetDisableDragIfFits(bool on) { disableDragIfFits_ = on; }
    bool canMoveHorizontally() const { return movement_ != Movement::Vertical; }
    bool canMoveVertically() const { return movement_ != Movement::Horizontal; }
    // Whether the content is larger than the region along that axis (and the axis moves).
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;

    Panel* panel() const;
    Bounds bounds() const;

    Vector2 dragAmount() const;
    void SetDragAmount(float x, float y, bool updateScrollbars);
    void ResetPosition();
    // Moves to where the scroll bars point (the start for an axis without a bar).
    void UpdatePosition();
    void UpdateScrollbars(bool recalculateBounds = true);
    // The content was laid out anew: the bars follow at the end of this frame (or when the view
    // is next active).
    void LayoutChanged() { barsPending_ = true; }
    // Moves the content by `offset` in the panel's parent space.
    void MoveRelative(Vector3 offset);
    // Moves the content by a world-space offset.
    void MoveAbsolute(Vector3 offset);
    // Brings the content back inside the region; false when it was inside already.
    bool RestrictWithinBounds(bool instant = true);

    ProgressBar* horizontalScrollBar() const { return horizontalBar_.get(); }
    void SetHorizontalScrollBar(ProgressBar* bar);
    ProgressBar* verticalScrollBar() const { return verticalBar_.get(); }
    void SetVerticalScrollBar(ProgressBar* bar);

    // The drag itself, as the rows' drag relays deliver it.
    void Press(bool pressed, const PointerEvent& e);
    void Drag(const PointerEvent& e);
    bool isDragging() const { return dragging_; }

    void Describe(std::string& line) const override;

protected:
    void LateUpdate() override;

private:
    Vector3 ParentPoint(Vector3 world) const;
    void OnBarChanged();
    void Unhook();

    Movement movement_ = Movement::Vertical;
    DragEffect dragEffect_ = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel_ = true;
    bool disableDragIfFits_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    bool ignoreBars_ = false;
    bool barsPending_ = false;
    Vector3 lastPoint_{};
    Ref<ProgressBar> horizontalBar_, verticalBar_;
    CallbackId horizontalHook_ = 0, verticalHook_ = 0;
};

}  // namespace zolt::engine::widgets
