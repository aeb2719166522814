/*
 * SetRealObject binds a row and starts FollowRow, which calls ShowRowIfOnScreen at the end of each
 * frame until Release stops it. The row is held through a Ref, so once it is destroyed the frame
 * step does nothing.
 */
#include "ui/DummyListItem.h"

#include "engine/GameObject.h"

#include <cmath>

namespace zolt {

using engine::GameObject;
using engine::Vector3;
using engine::widgets::Widget;

GameObject* DummyListItem::MakeCopy(GameObject& parent) {
    GameObject& copy = parent.AddChild("Dummy List Item");
    Widget* widget = copy.AddComponent<Widget>();
    DummyListItem* item = copy.AddComponent<DummyListItem>();
    if (item) item->selfWidget = widget;
    return &copy;
}

bool DummyListItem::OnScreen(const std::array<Vector3, 4>& corners) {
    for (const Vector3& c : corners)
        if (std::fabs(c.y) < 1) return true;
    const float bottom = corners[0].y, top = corners[2].y;
    // A tall row can overlap the screen with no corner inside the band: bottom -1.5 and top 1.5
    // span it. Both vertical orders are accepted, so an upside-down widget counts as well. Corners
    // 0 and 2 are diagonal opposites.
    return (bottom >= 1 && top <= -1) || (top >= 1 && bottom <= -1);
}

Widget* DummyListItem::widget() const {
    if (Widget* w = selfWidget.get()) return w;
    return GetComponent<Widget>();
}

void DummyListItem::SetRealObject(GameObject& row) {
    rowObject = &row;
    if (Widget* own = widget())
        if (const Widget* rowWidget = row.GetComponent<Widget>())
            own->SetDimensions(rowWidget->width(), rowWidget->height());
    gameObject().transform().SetLocalPosition(row.transform().localPosition());
    // Rebinding stops the previous routine first; otherwise each further call would leave one more
    // loop running on this placeholder.
    StopRoutine(following_);
    following_ = StartRoutine(FollowRow());
}

void DummyListItem::Release() {
    StopRoutine(following_);
    following_ = {};
    rowObject.reset();
}

engine::Routine DummyListItem::FollowRow() {
    for (;;) {
        co_await engine::EndOfFrame();
        ShowRowIfOnScreen();
    }
}

void DummyListItem::ShowRowIfOnScreen() {
    const Widget* own = widget();
    GameObject* row = rowObject.get();
    if (!own || !row) return;
    const bool onScreen = OnScreen(own->worldCorners());
    // Compares the row's own flag, not its state in the hierarchy, so an inactive ancestor does
    // not cause repeated writes.
    if (row->activeSelf() != onScreen) row->SetActive(onScreen);
}

}  // namespace zolt
