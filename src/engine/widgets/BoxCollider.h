// `BoxCollider`: the touch area of an object. Main thread only. Until a size is set the box is the
// rectangle of the widget on the same object (so it follows the widget's size and pivot); a set
// size makes it a fixed box around `center`. Turning the component off (`SetEnabled(false)`) lets
// touches pass through to whatever lies behind, which is how a button is made unclickable.
// Every live collider is listed for the hit test (Events.h); listing costs one pointer each.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/widgets/Dump.h"

#include <string>
#include <vector>

namespace zolt::engine::widgets {

class BoxCollider : public Component, public Describable {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    // The explicit size, or the widget's size while the box follows the widget.
    Vector3 size() const;
    void SetSize(Vector3 size);
    bool followsWidget() const { return !hasSize_; }
    void FollowWidget() { hasSize_ = false; }

    // The box in the object's own space; false when there is neither a size nor a widget.
    bool LocalRect(Rect& out) const;
    bool Contains(Vector3 worldPoint) const;
    // The middle of the box in world space (the object's position without a box).
    Vector3 worldCenter() const;

    // Every collider alive, in creation order.
    static const std::vector<BoxCollider*>& All();

    void Describe(std::string& line) const override;

private:
    Vector3 center_{};
    Vector3 size_{};
    bool hasSize_ = false;
};

}  // namespace zolt::engine::widgets
