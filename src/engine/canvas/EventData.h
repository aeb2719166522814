// What the canvas UI's pointer-event system (EventSystem.h) hands around: the hit records of the
// raycasters, the state of one pointer, and the handler interfaces that components implement to
// receive pointer events. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt::engine {
class Camera;
class GameObject;
}  // namespace zolt::engine

namespace zolt::engine::canvas {

class BaseRaycaster;

// One object under the pointer, as one raycaster saw it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;  // the raycaster that found it
    float distance = 0;         // along the pointer's ray (0 for overlays)
    Vector2 screenPosition{};
    int index = 0;  // its place in that raycaster's results
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool isValid() const { return module && gameObject; }
};

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};  // since the pointer's last event
    Vector2 pressPosition{};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the handler object the pointer is over
    Ref<GameObject> pointerPress;     // the handler object it went down on
    Ref<GameObject> rawPointerPress;  // the object it went down on
    Ref<GameObject> pointerDrag;      // the object its drag goes to
    bool eligibleForClick = false;
    bool dragging = false;

    // The cameras of the raycasters that saw the pointer's current hit and its press.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

#define ZOLT_CANVAS_HANDLER(Name, Method)             \
    class Name {                                      \
    public:                                           \
        virtual void Method(PointerEventData& e) = 0; \
                                                      \
    protected:                                        \
        ~Name() = default;                            \
    }

ZOLT_CANVAS_HANDLER(PointerEnterHandler, OnPointerEnter);
ZOLT_CANVAS_HANDLER(PointerExitHandler, OnPointerExit);
ZOLT_CANVAS_HANDLER(PointerDownHandler, OnPointerDown);
ZOLT_CANVAS_HANDLER(PointerUpHandler, OnPointerUp);
ZOLT_CANVAS_HANDLER(PointerClickHandler, OnPointerClick);
ZOLT_CANVAS_HANDLER(BeginDragHandler, OnBeginDrag);
ZOLT_CANVAS_HANDLER(DragHandler, OnDrag);
ZOLT_CANVAS_HANDLER(EndDragHandler, OnEndDrag);

#undef ZOLT_CANVAS_HANDLER

}  // namespace zolt::engine::canvas
