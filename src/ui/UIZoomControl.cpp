/*
 * Turns finger gaps and wheel steps into one signed zoom step. Update measures the input and
 * passes the step to ZoomAboutPointer, which calls DoZoom between two projections of the pointer
 * and moves the camera by their difference. The bounds start at 0 and must be set before the first
 * zoom, or the clamp takes the size to 0.
 */
#include "ui/UIZoomControl.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/widgets/DraggableCamera.h"

#include <algorithm>

namespace zolt {

namespace {

bool BeganOrMoved(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved;
}

}  // namespace

void UIZoomControl::Awake() {
    Instance = this;
}

void UIZoomControl::OnDestroy() {
    // The slot must not point at a freed component; nothing else clears it.
    if (Instance == this) Instance = nullptr;
}

void UIZoomControl::Reset() {
    if (zoomCamera) zoomCamera->orthographicSize = 1;
}

void UIZoomControl::DoZoom(float direction) {
    engine::Camera* camera = zoomCamera.get();
    if (!camera) return;
    // From size 4, a direction of -0.25 gives 3 and 0.25 gives 5, before the bounds apply.
    float size = (direction + 1) * camera->orthographicSize;
    if (size < min) size = min;
    if (size > max) size = max;
    camera->orthographicSize = size;
    if (auto* drag = camera->GetComponent<engine::widgets::DraggableCamera>())
        drag->scale = {size, size};
}

void UIZoomControl::ZoomAboutPointer(float direction) {
    engine::Camera* camera = zoomCamera.get();
    if (!camera) return;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    const engine::Vector3 before = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    DoZoom(direction);
    const engine::Vector3 after = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    engine::Transform& t = camera->gameObject().transform();
    // If the pointer was over x = 10 before the zoom and is over x = 12 after it, the camera moves
    // by -2 and 10 is under the pointer again. This is why the first projection must be taken
    // before DoZoom.
    t.SetPosition(t.position() + (before - after));
}

void UIZoomControl::Update() {
    const int touches = engine::Input::touchCount();
    if (zoomCamera)
        if (auto* drag = zoomCamera->GetComponent<engine::widgets::DraggableCamera>())
            drag->SetEnabled(touches < 2);

    // The ids serve only as a mark that a gesture is running; they are not compared with the ids
    // of the current touches.
    if (fingerOneId != -1 && fingerTwoId != -1) {
        if (touches == 2) {
            const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
            const float now = engine::Vector2::Distance(a.position, b.position);
            // Taking off each finger's last movement gives the gap one frame earlier. A gap
            // growing from 100 to 110 gives (1 - 1.1) × 2 = -0.2 with the default factor, so a
            // size of 5 becomes 4.
            const float before = engine::Vector2::Distance(a.position - a.deltaPosition,
                                                           b.position - b.deltaPosition);
            // Both fingers at one point a frame ago: the ratio has no value, the step is skipped.
            if (before > 0) ZoomAboutPointer((1 - now / before) * touchZoomFactor);
        } else {
            fingerOneId = fingerTwoId = -1;
        }
    } else if (touches == 2) {
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        // While one of the fingers rests, no gesture starts; the check is repeated on each later
        // frame with two touches.
        if (BeganOrMoved(a) && BeganOrMoved(b)) {
            fingerOneId = a.fingerId;
            fingerTwoId = b.fingerId;
        }
    }

    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) ZoomAboutPointer(wheel * zoomFactor);
}

}  // namespace zolt
