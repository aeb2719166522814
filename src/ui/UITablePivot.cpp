/*
 * Lays out a table's children and shifts them sideways to the chosen pivot. `Reposition` drops the
 * cached list, rebuilds it through `children()`, places and shifts the cells, then constrains the
 * content to the panel and invokes the callback. `mReposition` carries a request to `LateUpdate`,
 * and the component disables itself after `Start` and after each late step.
 */
#include "ui/UITablePivot.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace zolt {

using engine::GameObject;
using namespace engine::widgets;

const std::vector<GameObject*>& UITablePivot::children() {
    // An empty list isn't treated as a cache, so a table without children looks again at each
    // call.
    if (!mChildren.empty()) {
        bool alive = true;
        for (const engine::Ref<GameObject>& child : childRefs_) alive = alive && child;
        if (alive) return mChildren;
        mChildren.clear();
    }
    mChildren = LayoutChildren(gameObject(), hideInactive);
    switch (sorting) {
        case Sorting::Alphabetic:
        case Sorting::Horizontal:
        case Sorting::Vertical:
            SortChildren(mChildren, sorting, nullptr);
            break;
        case Sorting::Custom:
            Sort(mChildren);
            break;
        case Sorting::None:
            if (sorted) Sort(mChildren);
            break;
    }
    childRefs_.assign(mChildren.begin(), mChildren.end());
    return mChildren;
}

void UITablePivot::Sort(std::vector<GameObject*>& list) {
    SortChildren(list, Sorting::Alphabetic, nullptr);
}

void UITablePivot::Init() {
    mInitDone = true;
    GameObject* parent = gameObject().parent();
    mPanel = parent ? Panel::Find(*parent) : nullptr;
}

void UITablePivot::Reposition() {
    if (!mInitDone) {
        if (isActiveAndEnabled()) {
            mReposition = true;
            return;
        }
        // An inactive table hasn't had its `Start`, so it is initialised and laid out right here.
        Init();
    }
    mReposition = false;
    mChildren.clear();
    const std::vector<GameObject*>& list = children();
    if (!list.empty()) RepositionVariableSize(list);
    if (keepWithinPanel)
        if (Panel* panel = mPanel.get()) {
            panel->ConstrainTargetToBounds(gameObject());
            if (ScrollView* view = panel->GetComponent<ScrollView>()) view->UpdateScrollbars(true);
        }
    onReposition.Invoke();
}

void UITablePivot::RepositionVariableSize(const std::vector<GameObject*>& list) {
    LayoutTableCells(list, columns, direction, padding, hideInactive);
    RepositionPivot(list);
}

// Shifts the positions the cell layout has just set, so it must follow `LayoutTableCells`; running
// it again by itself would shift twice. With padding.x 10 and a content width of 200, Center
// shifts by 110 and Right by 210, taking a child at x 10 to -100 or -200. Invalid bounds count as
// width 0.
void UITablePivot::RepositionPivot(const std::vector<GameObject*>& list) {
    float shift = padding.x;
    if (pivot != Pivot::Left) {
        const Bounds content = CalculateRelativeBounds(gameObject(), gameObject());
        const float width = content.valid ? content.size().x : 0;
        shift += pivot == Pivot::Center ? width * 0.5f : width;
    }
    for (GameObject* child : list) {
        engine::Transform& t = child->transform();
        const engine::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x - shift, p.y, p.z});
    }
}

// False doesn't cancel a pending request. Enabling is needed because `Start` and `LateUpdate`
// leave the component disabled.
void UITablePivot::SetRepositionNow(bool now) {
    if (!now) return;
    mReposition = true;
    SetEnabled(true);
}

void UITablePivot::Start() {
    Init();
    Reposition();
    SetEnabled(false);
}

void UITablePivot::LateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

}  // namespace zolt
