/*
 * Moves the object against the pointer: 10 pixels right at 0.5 units per pixel and scale 2 change
 * local x by -10. Without a Root, a pixel counts as one unit.
 */
#include "engine/widgets/DraggableCamera.h"

#include "engine/GameObject.h"
#include "engine/widgets/Root.h"

namespace zolt::engine::widgets {

void DraggableCamera::Drag(Vector2 screenDelta) {
    if (!isActiveAndEnabled()) return;
    const Root* root = Root::Find();
    const float unit = root ? root->pixelSize() : 1.0f;
    Transform& t = gameObject().transform();
    t.SetLocalPosition(t.localPosition() -
                       Vector3{screenDelta.x * unit * scale.x, screenDelta.y * unit * scale.y, 0});
}

}  // namespace zolt::engine::widgets
