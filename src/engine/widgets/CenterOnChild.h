// `CenterOnChild`: scrolls the enclosing scroll view so that one child of its object (the list's
// grid or table) sits in the middle of the view. Main thread only. `CenterOn(child)` moves at once
// along the view's movement axes, remembers `centeredObject`, then runs `onCenter` (with the
// child) and `onFinished`; there is no spring animation, so the move is complete when the call
// returns. While enabled it also re-centres on the nearest child whenever a drag of the view ends.
// `CenterOnClick` on a row centres its row when tapped, through the first enabled CenterOnChild
// among the row's parents.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Events.h"

namespace zolt::engine::widgets {

class ScrollView;

class CenterOnChild : public Component {
public:
    ~CenterOnChild() override;

    Callbacks<GameObject&> onCenter;
    Callbacks<> onFinished;

    GameObject* centeredObject() const { return centered_.get(); }
    ScrollView* scrollView() const;

    void CenterOn(GameObject& child);
    // Centres on the child nearest to the middle of the view (nothing without children).
    void Recenter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unhook();
    Ref<GameObject> centered_;
    Ref<ScrollView> hooked_;
    CallbackId hook_ = 0;
};

class CenterOnClick : public Component, public EventReceiver {
public:
    void OnClick(const PointerEvent& e) override;
};

}  // namespace zolt::engine::widgets
