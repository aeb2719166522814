// `DraggableCamera`: lets the player move the view of the camera on its object by dragging: each
// drag step moves the camera against the pointer's movement, by the movement in screen pixels
// times the toolkit's UI units per pixel (Root.h) times `scale`, per axis, so the world follows
// the finger; a zoom that widens the view raises `scale` to keep that true. Switched off, it
// ignores drags. The toolkit's drag relays (or the view's own code) deliver the steps through
// `Drag`. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zolt::engine::widgets {

class DraggableCamera : public Component {
public:
    Vector2 scale{1, 1};

    // One drag step of the pointer, in screen pixels.
    void Drag(Vector2 screenDelta);
};

}  // namespace zolt::engine::widgets
