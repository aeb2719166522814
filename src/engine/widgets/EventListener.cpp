/*
 * Looks for a listener on the object before adding one, so repeated calls share the same callback
 * lists.
 */
#include "engine/widgets/EventListener.h"

#include "engine/GameObject.h"

namespace zolt::engine::widgets {

EventListener& EventListener::Get(GameObject& object) {
    if (EventListener* l = object.GetComponent<EventListener>()) return *l;
    return *object.AddComponent<EventListener>();
}

}  // namespace zolt::engine::widgets
