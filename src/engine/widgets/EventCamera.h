// `EventCamera`: the toolkit's event camera: it sits on a camera object and says which of the
// toolkit's colliders that camera's touch rays may reach: those on layers in both the camera's
// culling mask and `eventReceiverMask`, no farther than `rangeDistance` (0 or less: the camera's
// clip range, far minus near). The toolkit routes its own touches in UI space (Events.h); code
// that must cast the same rays into the world (another UI system deciding whether a toolkit
// panel covers it) reads these through `RayMask` and `RayLength`. Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt::engine {
class Camera;
}

namespace zolt::engine::widgets {

class EventCamera : public Component {
public:
    int eventReceiverMask = -1;
    float rangeDistance = -1;

    // The camera on the same object, or null.
    Camera* camera() const;
    // The layers its rays reach (the event mask alone without a camera).
    int RayMask() const;
    // How far its rays reach (`rangeDistance` without a camera).
    float RayLength() const;
};

}  // namespace zolt::engine::widgets
