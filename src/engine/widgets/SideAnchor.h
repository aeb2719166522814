// `SideAnchor`: keeps an object at one side (or a corner, or the middle) of a container: a widget
// or panel's rectangle, a plain object's position, or the screen when there is no container. Main
// thread only. In each frame step while enabled it moves the object there, plus
// `relativeOffset` times the container's size and `pixelOffset` in the object's parent's units;
// with `runOnlyOnce` (the default) it then switches itself off, so code re-applies it by enabling
// it again. `Apply()` places the object at once.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt::engine::widgets {

enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

class SideAnchor : public Component {
public:
    Side side() const { return side_; }
    void SetSide(Side side) { side_ = side; }
    GameObject* container() const { return container_.get(); }
    void SetContainer(GameObject* container) { container_ = container; }
    Vector2 relativeOffset() const { return relativeOffset_; }
    void SetRelativeOffset(Vector2 offset) { relativeOffset_ = offset; }
    Vector2 pixelOffset() const { return pixelOffset_; }
    void SetPixelOffset(Vector2 offset) { pixelOffset_ = offset; }
    bool runOnlyOnce() const { return runOnlyOnce_; }
    void SetRunOnlyOnce(bool once) { runOnlyOnce_ = once; }

    void Apply();

protected:
    void Update() override;

private:
    Side side_ = Side::Center;
    Ref<GameObject> container_;
    Vector2 relativeOffset_{};
    Vector2 pixelOffset_{};
    bool runOnlyOnce_ = true;
};

}  // namespace zolt::engine::widgets
