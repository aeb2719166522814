// `BaseRaycaster`: the base of what finds the objects under a pointer for the pointer-event
// system (EventSystem.h). Each enabled raycaster on an active object is asked for every pointer
// event; it appends its hit records, and the event system merges them by its order: the event
// cameras' depth, then the raycasters' `sortOrderPriority` and `renderOrderPriority` (higher
// first), then each record's sorting layer, sorting order and depth (higher first), distance
// (nearer first) and index. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/canvas/EventData.h"

#include <climits>
#include <vector>

namespace zolt::engine {
class Camera;
}

namespace zolt::engine::canvas {

class BaseRaycaster : public Component {
public:
    BaseRaycaster();
    ~BaseRaycaster() override;

    virtual void Raycast(const PointerEventData& eventData,
                         std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const = 0;
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    // Every raycaster alive, in creation order.
    static const std::vector<BaseRaycaster*>& All();
};

}  // namespace zolt::engine::canvas
