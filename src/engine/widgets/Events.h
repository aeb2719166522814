// The toolkit's touch routing (its event camera): which collider a touch reaches, and the press,
// click, drag and select notifications that follow. Main thread only.
//
// Hit test. A point reaches the topmost collider that is enabled, on an object active in the
// hierarchy, contains the point, and lies inside the clip region of every clipping panel above it.
// Topmost means: higher sorting order of the nearest panel, then higher panel depth, then higher
// widget depth (the widget on the collider's object, else the highest one below it), then later
// in the tree (a child over its parent, a later sibling over an earlier one). Alpha plays no part:
// a transparent full-screen blocker still swallows every touch, as it must.
//
// Notifications go to every enabled component of the touched object that implements
// `EventReceiver`, in component order:
//   down     OnSelect(false) to the object selected before (when another), OnSelect(true), then
//            OnPress(true) to the object under the pointer; that object is now selected;
//   move     past the drag threshold (screen pixels) OnDragStart once, then OnDrag with each move;
//   up       OnPress(false); then OnDragEnd after a drag, else OnClick when the pointer is still
//            over the pressed object.
// Pointers are numbered (fingers, the mouse); each has its own gesture. Objects are held by `Ref`,
// so a receiver may destroy itself or others. Positions come in screen pixels (Root.h maps them to
// world space) or, for tests, directly in world space.
//
// `Click(root, "Window/Buttons/Ok")` finds an object by path and taps the middle of its collider
// (or of its widget) through the same hit test, so an overlay in front of it takes the tap
// instead, exactly as it would from a finger.
#pragma once

#include "engine/Math.h"

#include <string_view>
#include <vector>

namespace zolt::engine {
class GameObject;
}

namespace zolt::engine::widgets {

struct PointerEvent {
    int pointerId = 0;
    Vector2 screen{};         // now
    Vector3 world{};          // now
    Vector3 previousWorld{};  // at this pointer's previous notification
    Vector3 pressWorld{};     // where it went down
    bool dragging = false;
};

class EventReceiver {
public:
    virtual void OnPress(const PointerEvent& e, bool pressed) {
        (void)e;
        (void)pressed;
    }
    virtual void OnClick(const PointerEvent& e) { (void)e; }
    virtual void OnDragStart(const PointerEvent& e) { (void)e; }
    // `delta` is the pointer's move in world space since the previous notification.
    virtual void OnDrag(const PointerEvent& e, Vector3 delta) {
        (void)e;
        (void)delta;
    }
    virtual void OnDragEnd(const PointerEvent& e) { (void)e; }
    virtual void OnSelect(bool selected) { (void)selected; }
    // Typed text and the return key, sent to the selected object.
    virtual void OnType(std::string_view text) { (void)text; }
    virtual void OnSubmitKey() {}

protected:
    ~EventReceiver() = default;
};

enum class ClickResult {
    Clicked,   // the tap reached the object
    Blocked,   // another object's collider took it
    Missed,    // nothing took it (the object's collider is off and nothing lies behind)
    NotFound,  // no object at that path
    Inactive,  // the object is not active in the hierarchy
    NoArea     // neither a collider nor a widget to aim at
};

class Events {
public:
    static constexpr int kTapPointer = -100;  // the pointer that Tap and Click use

    static GameObject* HitTest(Vector3 worldPoint);
    // Every object whose collider takes the point, topmost first.
    static std::vector<GameObject*> HitAll(Vector3 worldPoint);

    static void PointerDown(int pointerId, Vector2 screen);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId, Vector2 screen);
    // The platform took the pointer away (a cancelled touch): OnPress(false), and OnDragEnd after
    // a drag, but never a click.
    static void PointerCancel(int pointerId);
    static void PointerDownAt(int pointerId, Vector3 world);
    static void PointerMoveAt(int pointerId, Vector3 world);
    static void PointerUpAt(int pointerId, Vector3 world);
    // Down and up at one point; the object that took it, or null.
    static GameObject* Tap(Vector3 world);
    static GameObject* TapScreen(Vector2 screen);
    // Down at `from`, moves to `to` in `steps` equal steps, up at `to`.
    static void Drag(Vector3 from, Vector3 to, int steps = 4);

    static GameObject* selectedObject();
    // Moves the selection with its OnSelect notifications (null clears it).
    static void SetSelectedObject(GameObject* object);
    static GameObject* pressedObject(int pointerId);
    static bool isDragging(int pointerId);
    // The pointer notification being delivered now, or null.
    static const PointerEvent* current();

    // Sends typed text or the return key to the selected object.
    static void Type(std::string_view text);
    static void SubmitKey();

    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    // Forgets every gesture and the selection (no notifications).
    static void Reset();
};

// Taps the object at `path` under `root` ("A/B/C"; a path that starts with the root's own name
// is accepted too). See above.
ClickResult Click(const GameObject& root, std::string_view path);
ClickResult Click(GameObject& target);

}  // namespace zolt::engine::widgets
