// `DragScrollView`: passes the presses and drags that reach its object's collider on to a scroll
// view (the one set, else the first among the object's parents), so a list scrolls when the
// player drags on a row while taps still click the row. Does nothing while switched off (a menu
// over a window switches the window's relay off so dragging inside the menu does not scroll it).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Events.h"

namespace zolt::engine::widgets {

class ScrollView;

class DragScrollView : public Component, public EventReceiver {
public:
    ScrollView* scrollView() const;
    void SetScrollView(ScrollView* view) { scrollView_ = view; }

    void OnPress(const PointerEvent& e, bool pressed) override;
    void OnDrag(const PointerEvent& e, Vector3 delta) override;

private:
    Ref<ScrollView> scrollView_;
};

}  // namespace zolt::engine::widgets
