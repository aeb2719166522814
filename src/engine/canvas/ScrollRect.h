// `ScrollRect`: a view of the canvas UI through which a larger `content` (a rectangle placed
// directly under the view's object) slides when the player drags it, along the axes that are on.
// The view's own rectangle is the window onto the content. The normalized position of an axis is
// 0 when the content's low edge (left, bottom) meets the view's and 1 when its high edge does;
// content no larger than the view reads 0 (or 1 when it sits past the view's low edge). A drag
// moves the content with the pointer and keeps it inside those two ends (no elastic overshoot, no
// inertia). Every change of the content's place runs `onValueChanged` with the two normalized
// positions. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/canvas/EventData.h"
#include "engine/widgets/Callbacks.h"

namespace zolt::engine::canvas {

class RectTransform;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    widgets::Callbacks<Vector2> onValueChanged;

    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    Vector2 normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

    // Moves the content's local position by `delta` on the enabled axes, within its two ends.
    void ScrollBy(Vector2 delta);
    // The content's local position on the axis; moving it runs `onValueChanged`.
    void SetContentPosition(int axis, float position);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform* View() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    // The content's local positions on the axis at normalized 0 and 1.
    bool Ends(int axis, float& at0, float& at1) const;

    bool dragging_ = false;
};

}  // namespace zolt::engine::canvas
