// `EventListener`: callbacks for the touch notifications of any object with a collider (an
// overlay that closes on tap, a toast that fades when touched, a cover behind a popup). Main
// thread only. `Get(object)` returns the object's listener, adding one when it has none. Each
// callback list receives the touched object; see Events.h for when each one fires.
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Events.h"

namespace zolt::engine::widgets {

class EventListener : public Component, public EventReceiver {
public:
    static EventListener& Get(GameObject& object);

    Callbacks<GameObject&> onClick;
    Callbacks<GameObject&, bool> onPress;
    Callbacks<GameObject&> onDragStart;
    Callbacks<GameObject&, Vector3> onDrag;
    Callbacks<GameObject&> onDragEnd;
    Callbacks<GameObject&, bool> onSelect;

    void OnClick(const PointerEvent&) override { onClick.Invoke(gameObject()); }
    void OnPress(const PointerEvent&, bool pressed) override {
        onPress.Invoke(gameObject(), pressed);
    }
    void OnDragStart(const PointerEvent&) override { onDragStart.Invoke(gameObject()); }
    void OnDrag(const PointerEvent&, Vector3 delta) override { onDrag.Invoke(gameObject(), delta); }
    void OnDragEnd(const PointerEvent&) override { onDragEnd.Invoke(gameObject()); }
    void OnSelect(bool selected) override { onSelect.Invoke(gameObject(), selected); }
};

}  // namespace zolt::engine::widgets
