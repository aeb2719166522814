/*
 * Combines a mask and a length for a camera's rays: without a camera the event mask stands alone,
 * and a positive range is used without asking the camera.
 */
#include "engine/widgets/EventCamera.h"

#include "engine/Camera.h"

namespace zolt::engine::widgets {

Camera* EventCamera::camera() const {
    return GetComponent<Camera>();
}

int EventCamera::RayMask() const {
    const Camera* c = camera();
    return c ? (c->cullingMask & eventReceiverMask) : eventReceiverMask;
}

float EventCamera::RayLength() const {
    if (rangeDistance > 0) return rangeDistance;
    const Camera* c = camera();
    return c ? c->farClipPlane - c->nearClipPlane : rangeDistance;
}

}  // namespace zolt::engine::widgets
