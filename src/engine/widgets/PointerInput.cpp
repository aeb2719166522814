/*
 * Translates the frame's input into `Events` calls, one per touch whose phase matters, and follows
 * mouse button 0 when the frame has no touches. `mouseDown_` and `mouseAt_` carry the press across
 * frames, so a move goes out just when the position differs.
 */
#include "engine/widgets/PointerInput.h"

#include "engine/Input.h"
#include "engine/widgets/Events.h"

namespace zolt::engine::widgets {

PointerInput::PointerInput() {
    InputSystem::Current();
}

void PointerInput::BeforeUpdate() {
    const std::vector<Touch> touches = Input::touches();  // a copy: handlers may inject more
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                Events::PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                Events::PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                Events::PointerUp(t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                Events::PointerCancel(t.fingerId);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    // A touch frame leaves the mouse state as it was, so a mouse press begun earlier stays open
    // until a frame without touches.
    if (!touches.empty()) return;

    const Vector2 at = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && !mouseDown_) {
        mouseDown_ = true;
        mouseAt_ = at;
        Events::PointerDown(kMouse, at);
    }
    if (mouseDown_ && !(at == mouseAt_)) {
        mouseAt_ = at;
        Events::PointerMove(kMouse, at);
    }
    // Testing the held state too ends a press whose release fell in a touch frame.
    if (mouseDown_ && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) {
        mouseDown_ = false;
        Events::PointerUp(kMouse, at);
    }
}

}  // namespace zolt::engine::widgets
