/*
 * Places children by counting along a line (x) and across lines (y), then shifts the whole block
 * for its pivot. Start, a pending request in Update and direct calls all lead to Reposition, which
 * turns to the panel, the scroll view and the callbacks in that order.
 */
#include "engine/widgets/Grid.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace zolt::engine::widgets {

std::vector<GameObject*> Grid::GetChildList() const {
    std::vector<GameObject*> list = LayoutChildren(gameObject(), hideInactive_);
    SortChildren(list, sorting_, onCustomSort);
    return list;
}

void Grid::Reposition() {
    // Cleared first, so a request made in BeforeLayout or in a callback below survives for the
    // next frame step.
    repositionNow_ = false;
    BeforeLayout();
    const std::vector<GameObject*> list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (GameObject* child : list) {
        Transform& t = child->transform();
        const float z = t.localPosition().z;
        if (arrangement_ == Arrangement::Horizontal)
            t.SetLocalPosition(
                {cellWidth_ * static_cast<float>(x), -cellHeight_ * static_cast<float>(y), z});
        else
            t.SetLocalPosition(
                {cellWidth_ * static_cast<float>(y), -cellHeight_ * static_cast<float>(x), z});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine_ && maxPerLine_ > 0) {
            x = 0;
            ++y;
        }
    }
    // The block is measured between cell origins. Five children, two per line, cells of 200,
    // Horizontal: maxX is 1 and maxY 2; with Pivot::Center fx is 100 and fy is -200, so the first
    // child lands at (-100, 200) and the fifth at (-100, -200).
    if (pivot_ != Pivot::TopLeft && !list.empty()) {
        const Vector2 po = PivotOffset(pivot_);
        const bool h = arrangement_ == Arrangement::Horizontal;
        const float cols = static_cast<float>(h ? maxX : maxY);
        const float rows = static_cast<float>(h ? maxY : maxX);
        const float fx = Lerp(0, cols * cellWidth_, po.x);
        const float fy = Lerp(-rows * cellHeight_, 0, po.y);
        for (GameObject* child : list) {
            Transform& t = child->transform();
            const Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x - fx, p.y - fy, p.z});
        }
    }
    if (keepWithinPanel_)
        if (GameObject* parent = gameObject().parent())
            if (Panel* p = Panel::Find(*parent)) p->ConstrainTargetToBounds(gameObject());
    NotifyScrollViewOfLayout(gameObject());
    onReposition.Invoke();
}

void Grid::Start() {
    Reposition();
}

void Grid::Update() {
    if (repositionNow_) Reposition();
    // Nothing to do until a layout is asked for again: a list of rows with grids of their own
    // costs no step per row and frame.
    SetUpdateIdle(!repositionNow_);
}

void Grid::SetRepositionNow(bool now) {
    repositionNow_ = now;
    // Update goes idle when nothing is pending, so without this the request would not be noticed.
    if (now) SetUpdateIdle(false);
}

// Starts at the parent and stops at the nearest scroll view; outer ones are not told.
void NotifyScrollViewOfLayout(GameObject& content) {
    for (GameObject* o = content.parent(); o; o = o->parent()) {
        if (ScrollView* sv = o->GetComponent<ScrollView>()) {
            sv->LayoutChanged();
            return;
        }
    }
}

}  // namespace zolt::engine::widgets
