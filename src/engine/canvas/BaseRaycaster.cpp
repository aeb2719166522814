/*
 * Lists each raycaster from construction to destruction, enabled or not, so readers of the list
 * check the enabled state themselves.
 */
#include "engine/canvas/BaseRaycaster.h"

#include "engine/Registry.h"

namespace zolt::engine::canvas {

BaseRaycaster::BaseRaycaster() {
    Registry<BaseRaycaster>::Add(this);
}

BaseRaycaster::~BaseRaycaster() {
    Registry<BaseRaycaster>::Remove(this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return Registry<BaseRaycaster>::All();
}

// Null when nothing was hit or the raycaster is gone, and also when the raycaster itself has no
// camera.
Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

}  // namespace zolt::engine::canvas
