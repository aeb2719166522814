/*
 * Relays presses and drags to a scroll view looked up anew for each event: the assigned one while
 * it exists, otherwise the nearest above. With neither, the event is dropped.
 */
#include "engine/widgets/DragScrollView.h"

#include "engine/GameObject.h"
#include "engine/widgets/ScrollView.h"

namespace zolt::engine::widgets {

ScrollView* DragScrollView::scrollView() const {
    if (ScrollView* s = scrollView_.get()) return s;
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (ScrollView* s = o->GetComponent<ScrollView>()) return s;
    return nullptr;
}

void DragScrollView::OnPress(const PointerEvent& e, bool pressed) {
    if (ScrollView* s = scrollView()) s->Press(pressed, e);
}

void DragScrollView::OnDrag(const PointerEvent& e, Vector3) {
    if (ScrollView* s = scrollView()) s->Drag(e);
}

}  // namespace zolt::engine::widgets
