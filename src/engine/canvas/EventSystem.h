// `EventSystem`: the canvas UI's pointer-event system (one per scene; `current()` is the first
// enabled one). Each frame, in its Update, it reads the frame's touches (Input.h), or the primary
// mouse button and the mouse position when there are none, and for each pointer:
// - asks every raycaster for hits (`RaycastAll`: each enabled raycaster on an active object, the
//   records merged in BaseRaycaster.h's order); the first record is the object under it;
// - enter and exit: when the handler object under the pointer changes (the nearest object, from
//   the hit up through its parents, with an enter handler), the old one gets OnPointerExit and
//   the new one OnPointerEnter;
// - press (a touch begins, the button goes down): OnPointerDown to the nearest down handler
//   (else the click handler), which becomes the pressed object; the nearest drag handler takes
//   the pointer's drags;
// - move: past `pixelDragThreshold` from the press, OnBeginDrag once (a pressed object that is not
//   the drag object is released without a click), then OnDrag at every move;
// - release: OnPointerUp to the pressed object, OnPointerClick when the pointer is still over the
//   same click handler, OnEndDrag after a drag; a touch then leaves (exit).
// Handlers are the enabled components of an object that implement the interfaces of
// EventData.h, called in component order; objects are held by `Ref`, so a handler may destroy
// anything. Main thread only; the hit lists are reused from frame to frame.
#pragma once

#include "engine/Component.h"
#include "engine/canvas/EventData.h"

#include <map>
#include <vector>

namespace zolt::engine::canvas {

class EventSystem : public Component {
public:
    static constexpr int kMousePointer = -1;

    float pixelDragThreshold = 10;

    static EventSystem* current();

    // Every raycaster's hits at the event's position, in the system's order, into `results`
    // (emptied first).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether `a` comes before `b` in that order.
    static bool Before(const RaycastResult& a, const RaycastResult& b);

    // The object under the pointer with that id at its last event, or null.
    GameObject* CurrentObject(int pointerId) const;

    // One pointer step, as the frame's input gives them (tests may call it directly).
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                        bool leavesOnRelease);

protected:
    void Update() override;

private:
    void Enter(PointerEventData& e, GameObject* hit);

    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> results_;
    bool mouseKnown_ = false;
};

}  // namespace zolt::engine::canvas
