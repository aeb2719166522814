/*
 * Turns touches or the mouse into pointer events on canvas objects. Update feeds each pointer to
 * ProcessPointer, which raycasts, keeps the front hit, and then sends enter, exit, press, drag and
 * click events from the state kept for that pointer in pointers_. HandlerOf picks the object that
 * receives an event by climbing from the hit, and Send calls the handlers on that object alone.
 * That state carries a press or drag from one frame to the next, so the order of the steps in
 * ProcessPointer matters.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/canvas/BaseRaycaster.h"

#include <algorithm>

namespace zolt::engine::canvas {

namespace {

// The nearest object from `from` up through its parents with an enabled handler of type H.
template <typename H>
GameObject* HandlerOf(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (Component* c : o->GetComponentsInChildren<Component>(Inactive::Include))
            if (&c->gameObject() == o && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
    return nullptr;
}

// Calls `call` on each enabled handler of type H on `object`; false when there was none.
template <typename H, typename F>
bool Send(GameObject* object, F&& call) {
    if (!object) return false;
    // The handlers are gathered before the first call and held by Ref, because a handler may
    // disable or destroy the others; each is tested again just before its turn.
    std::vector<Ref<Component>> handlers;
    for (Component* c : object->GetComponentsInChildren<Component>(Inactive::Include))
        if (&c->gameObject() == object && dynamic_cast<H*>(c)) handlers.emplace_back(c);
    bool sent = false;
    for (const Ref<Component>& r : handlers) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
        sent = true;
    }
    return sent;
}

}  // namespace

EventSystem* EventSystem::current() {
    return FindObjectOfType<EventSystem>();
}

// True when `a` is in front of `b`. Cameras and priorities are compared only between different
// raycasters, since one raycaster's hits share them.
bool EventSystem::Before(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster* ma = a.module.get();
    BaseRaycaster* mb = b.module.get();
    if (ma && mb && ma != mb) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (ma->sortOrderPriority() != mb->sortOrderPriority())
            return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority())
            return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is compared only within one raycaster, as each canvas starts its numbering at 0 and
    // numbers from two canvases say nothing about each other.
    if (a.depth != b.depth && ma == mb) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    // Works on a copy held by Ref, so a raycaster added or destroyed during a Raycast call does
    // not disturb the loop.
    std::vector<Ref<BaseRaycaster>> raycasters(BaseRaycaster::All().begin(),
                                               BaseRaycaster::All().end());
    for (const auto& ref : raycasters)
        if (BaseRaycaster* r = ref.get(); r && r->isActiveAndEnabled())
            r->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), &EventSystem::Before);
}

// Null for an unknown pointer as well as for one over nothing.
GameObject* EventSystem::CurrentObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pointerCurrentRaycast.gameObject.get();
}

// Compares handler objects, not hits, so moving between two children of one handler sends nothing.
// A null hit sends only the exit.
void EventSystem::Enter(PointerEventData& e, GameObject* hit) {
    GameObject* target = HandlerOf<PointerEnterHandler>(hit);
    if (target == e.pointerEnter.get()) return;
    const Ref<GameObject> old = e.pointerEnter;
    // Set before the events go out, so handlers already see the new target; the exit goes by the
    // saved `old`.
    e.pointerEnter = target;
    Send<PointerExitHandler>(HandlerOf<PointerExitHandler>(old.get()),
                             [&e](PointerExitHandler& h) { h.OnPointerExit(e); });
    Send<PointerEnterHandler>(target, [&e](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

// Handles one pointer for one frame. `pressed` and `released` may both be true, in which case the
// press steps run first and the release steps follow in the same call.
void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                                 bool leavesOnRelease) {
    PointerEventData& e = pointers_[pointerId];
    e.pointerId = pointerId;
    // A press starts with no movement; a new finger would otherwise seem to have jumped from the
    // default position.
    e.delta = pressed ? Vector2{} : position - e.position;
    e.position = position;
    RaycastAll(e, results_);
    e.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
    results_.clear();
    const Ref<GameObject> hit = e.pointerCurrentRaycast.gameObject;

    if (pressed) {
        e.eligibleForClick = true;
        e.dragging = false;
        e.pressPosition = position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        Enter(e, hit.get());
        GameObject* down = HandlerOf<PointerDownHandler>(hit.get());
        // With no down handler, the click handler's object is remembered as the press, so that the
        // comparison on release can still match and a plain click handler works.
        if (!down) down = HandlerOf<PointerClickHandler>(hit.get());
        e.pointerPress = down;
        e.rawPointerPress = hit;
        e.pointerDrag = HandlerOf<DragHandler>(hit.get());
        Send<PointerDownHandler>(down, [&e](PointerDownHandler& h) { h.OnPointerDown(e); });
    }

    if (!released) {
        Enter(e, hit.get());
        // The press frame itself never starts a drag.
        if (GameObject* drag = e.pointerDrag.get(); drag && !pressed) {
            const float moved = Vector2::Distance(position, e.pressPosition);
            // With a threshold of 10, a move from (100, 100) to (106, 108) is exactly 10 long and
            // starts the drag.
            if (!e.dragging && moved >= pixelDragThreshold) {
                Send<BeginDragHandler>(drag, [&e](BeginDragHandler& h) { h.OnBeginDrag(e); });
                e.dragging = true;
                // The drag takes the pointer over from another pressed object: a button inside a
                // dragged list gets its up event now and no click later. When one object handles
                // both, it stays eligible for the click.
                if (GameObject* press = e.pointerPress.get(); press && press != drag) {
                    Send<PointerUpHandler>(press, [&e](PointerUpHandler& h) { h.OnPointerUp(e); });
                    e.eligibleForClick = false;
                    e.pointerPress.reset();
                    e.rawPointerPress.reset();
                }
            }
            // Runs in the frame the drag begins too, so that first movement is delivered.
            // pointerDrag is read again because OnBeginDrag may have changed it.
            if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
                Send<DragHandler>(e.pointerDrag.get(), [&e](DragHandler& h) { h.OnDrag(e); });
        }
        return;
    }

    // Held by Ref, since the up handler may destroy the object before the click test.
    const Ref<GameObject> press = e.pointerPress;
    Send<PointerUpHandler>(press.get(), [&e](PointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* click = HandlerOf<PointerClickHandler>(hit.get());
    // A click needs the release to lead to the same object as the press; the first test keeps two
    // nulls from matching.
    if (press && press.get() == click && e.eligibleForClick)
        Send<PointerClickHandler>(click, [&e](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging && e.pointerDrag)
        Send<EndDragHandler>(e.pointerDrag.get(), [&e](EndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared only after the up, click and end-drag events, whose handlers can still read the
    // state.
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    e.pointerDrag.reset();
    if (leavesOnRelease) {
        // A lifted finger is over nothing, so it sends the exit and is forgotten. `e` refers into
        // pointers_, so the erase has to come last.
        Enter(e, nullptr);
        pointers_.erase(pointerId);
    } else {
        Enter(e, hit.get());
    }
}

void EventSystem::Update() {
    // While any touch exists the mouse is not read.
    if (Input::touchCount() > 0) {
        const std::vector<Touch> touches = Input::touches();
        for (const Touch& t : touches) {
            // A resting finger is skipped once known; one not seen before still goes through, to
            // get its entry.
            if (t.phase == TouchPhase::Stationary && pointers_.count(t.fingerId)) continue;
            const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, ends, true);
        }
        return;
    }
    const Vector2 mouse = Input::mousePosition();
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    auto it = pointers_.find(kMousePointer);
    const bool moved = it == pointers_.end() || !(it->second.position == mouse);
    // A still mouse with no button change costs no raycast, so what it is over is worked out again
    // only at the next move or button change.
    if (down || up || moved || !mouseKnown_) ProcessPointer(kMousePointer, mouse, down, up, false);
    mouseKnown_ = true;
}

}  // namespace zolt::engine::canvas
