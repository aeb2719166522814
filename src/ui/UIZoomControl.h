// `UIZoomControl`: zooms an orthographic camera with two fingers or the mouse wheel, keeping the
// world point under the pointer where it is, and holds the camera's toolkit dragging off while two
// fingers are down. Each frame:
// - the draggable camera of `zoomCamera` is enabled exactly while fewer than two touches are down;
// - a two-finger gesture is in progress while neither finger id is -1 (both start at 0, so the
//   first frame counts as one): with exactly two touches it zooms by (1 - gap now / gap a frame
//   earlier) × `touchZoomFactor` (a step whose earlier gap is 0 is skipped), otherwise it ends;
// - without one, two touches that both began or moved in this frame start it (no zoom yet);
// - a mouse-wheel step zooms by the step × `zoomFactor`.
// `DoZoom(direction)` multiplies the size by direction + 1, clamps it to [`min`, `max`] and gives
// the draggable camera that size as its drag scale: spreading the fingers (negative) zooms in, a
// positive wheel value out. `Instance` is the last one that woke. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine {
class Camera;
}

class UIZoomControl : public engine::Component {
public:
    static inline UIZoomControl* Instance = nullptr;

    int fingerOneId = 0;
    int fingerTwoId = 0;
    engine::Ref<engine::Camera> zoomCamera;
    float min = 0;
    float max = 0;
    float zoomFactor = 0.125f;
    float touchZoomFactor = 2;

    void DoZoom(float direction);
    // The orthographic size back to 1 (no bounds check).
    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Zooms by `direction` about the world point under the pointer.
    void ZoomAboutPointer(float direction);
};

}  // namespace zolt
