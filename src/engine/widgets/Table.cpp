/*
 * Places children in two passes: the first measures each cell and grows its column and row boxes,
 * the second walks the cells again with running offsets. `Start` lays out at once; later requests
 * set a flag that `Update` serves before going idle.
 */
#include "engine/widgets/Table.h"

#include "engine/GameObject.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace zolt::engine::widgets {

namespace {
// An empty box at the origin, grown to enclose `b`: every column and row box contains the origin.
void Grow(Bounds& box, const Bounds& b) {
    if (!box.valid) box.Encapsulate(Vector2{0, 0});
    box.Encapsulate(b);
}
}  // namespace

std::vector<GameObject*> Table::GetChildList() const {
    std::vector<GameObject*> list = LayoutChildren(gameObject(), hideInactive_);
    SortChildren(list, sorting_, onCustomSort);
    return list;
}

void Table::Update() {
    if (repositionNow_) Reposition();
    SetUpdateIdle(!repositionNow_);  // until a layout is asked for again
}

void Table::SetRepositionNow(bool now) {
    repositionNow_ = now;
    if (now) SetUpdateIdle(false);
}

void Table::Reposition() {
    // Cleared first, so a new request made from `onReposition` survives and keeps `Update` awake
    // for another layout.
    repositionNow_ = false;
    const std::vector<GameObject*> list = GetChildList();
    // An empty table skips only the cell layout; the panel, scroll view and callback steps still
    // run.
    if (!list.empty()) LayoutTableCells(list, columns_, direction_, padding_, hideInactive_);
    if (keepWithinPanel_)
        if (GameObject* parent = gameObject().parent())
            if (Panel* p = Panel::Find(*parent)) p->ConstrainTargetToBounds(gameObject());
    NotifyScrollViewOfLayout(gameObject());
    onReposition.Invoke();
}

void LayoutTableCells(const std::vector<GameObject*>& children, int columns,
                      TableDirection direction, Vector2 padding, bool hideInactive) {
    const std::size_t n = children.size();
    if (n == 0) return;
    const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : n;
    // 7 children in 3 columns need 7 / 3 + 1 = 3 rows; 6 children also get 3, the last staying
    // unused.
    const std::size_t rows = columns > 0 ? n / cols + 1 : 1;
    std::vector<Bounds> boxes(n), columnBoxes(cols), rowBoxes(rows);
    const Content which = hideInactive ? Content::ActiveOnly : Content::IncludeInactive;

    for (std::size_t i = 0; i < n; ++i) {
        GameObject& child = *children[i];
        Bounds b = ContentBox(child, which);
        // A child without measurable content becomes a zero-sized box at its origin and still
        // takes a cell.
        if (!b.valid) b.Encapsulate(Vector2{0, 0});
        const Vector3 s = child.transform().localScale();
        b.min = {b.min.x * s.x, b.min.y * s.y};
        b.max = {b.max.x * s.x, b.max.y * s.y};
        boxes[i] = b;
        Grow(columnBoxes[i % cols], b);
        Grow(rowBoxes[i / cols], b);
    }

    float xOffset = 0, yOffset = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t c = i % cols, r = i / cols;
        const Bounds& b = boxes[i];
        const Bounds& X = columnBoxes[c];
        const Bounds& Y = rowBoxes[r];
        Transform& t = children[i]->transform();
        const float z = t.localPosition().z;
        // For a column box from -20 to 30 and padding 5, x is 25, which puts the column's left
        // edge at 5; the next column's offset is 50 + 10 = 60.
        const float x = xOffset - X.min.x + padding.x;
        // Centres the cell: a box from -10 to 10 in a row 40 high with padding 5 gives spare -15
        // and, going down, y = -25. The cell then spans -15 to -35 inside the row's -5 to -45.
        const float spare = (b.size().y - Y.size().y) * 0.5f - padding.y;
        const float y = direction == TableDirection::Down ? -yOffset - b.max.y + spare
                                                          : yOffset - b.min.y - spare;
        t.SetLocalPosition({x, y, z});
        xOffset += X.size().x + 2 * padding.x;
        if (c + 1 == cols && columns > 0) {
            xOffset = 0;
            yOffset += Y.size().y + 2 * padding.y;
        }
    }
}

}  // namespace zolt::engine::widgets
