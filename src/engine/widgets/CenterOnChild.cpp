/*
 * Moves the enclosing scroll view so that a chosen child lands in the middle of its clip region.
 * While enabled, a callback on the view's drag end calls Recenter, which picks the nearest active
 * child and hands it to CenterOn; a click on a CenterOnClick row also ends there. The hooked view
 * is stored with the callback id, so Unhook reaches the right view even after the object has
 * changed parents.
 */
#include "engine/widgets/CenterOnChild.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

#include <limits>

namespace zolt::engine::widgets {

namespace {
// The middle of the view's clip region in world space.
bool ViewCenter(const ScrollView& view, Vector3& out) {
    const Panel* p = view.panel();
    if (!p) return false;
    const Rect r = p->finalClipRegion();
    out = view.gameObject().transform().TransformPoint(
        {(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f, 0});
    return true;
}
}  // namespace

CenterOnChild::~CenterOnChild() {
    Unhook();
}

ScrollView* CenterOnChild::scrollView() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (ScrollView* s = o->GetComponent<ScrollView>()) return s;
    return nullptr;
}

void CenterOnChild::CenterOn(GameObject& child) {
    ScrollView* view = scrollView();
    Vector3 center;
    if (!view || !ViewCenter(*view, center)) return;
    const GameObject* parent = view->gameObject().parent();
    // Both points are converted to the space of the view's parent, where the view's own local
    // position is expressed; without a parent that is world space.
    auto local = [&](Vector3 w) {
        return parent ? parent->transform().InverseTransformPoint(w) : w;
    };
    Vector3 offset = local(child.transform().position()) - local(center);
    if (!view->canMoveHorizontally()) offset.x = 0;
    if (!view->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    // The view moves against the offset: a child 120 units right of the middle shifts it by -120.
    // Axes the view cannot move along were zeroed above.
    view->MoveRelative(offset * -1.0f);
    view->UpdateScrollbars(false);
    centered_ = child;
    // An onCenter callback may destroy this component or the child, so onFinished is touched only
    // if both are still alive.
    Ref<CenterOnChild> self(this);
    Ref<GameObject> target(child);
    onCenter.Invoke(child);
    if (self && target) onFinished.Invoke();
}

void CenterOnChild::Recenter() {
    ScrollView* view = scrollView();
    Vector3 center;
    if (!view || !ViewCenter(*view, center)) return;
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().GetChild(i);
        if (!c || !c->activeInHierarchy()) continue;
        const float d = (c->transform().position() - center).Magnitude();
        // The strict comparison lets the earlier sibling win a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    if (best) CenterOn(*best);
}

void CenterOnChild::OnEnable() {
    Unhook();
    if (ScrollView* view = scrollView()) {
        hooked_ = view;
        // The view owns this callback and may outlive the component, hence the Ref instead of a
        // plain this.
        hook_ = view->onDragFinished.Add([self = Ref<CenterOnChild>(this)] {
            if (self && self->isActiveAndEnabled()) self->Recenter();
        });
    }
}

void CenterOnChild::OnDisable() {
    Unhook();
}

void CenterOnChild::Unhook() {
    if (ScrollView* view = hooked_.get()) view->onDragFinished.Remove(hook_);
    hooked_.reset();
    hook_ = 0;
}

void CenterOnClick::OnClick(const PointerEvent&) {
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (CenterOnChild* c = o->GetComponent<CenterOnChild>()) {
            if (c->enabled()) c->CenterOn(gameObject());
            return;
        }
    }
}

}  // namespace zolt::engine::widgets
