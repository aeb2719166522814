#include "comms/ChatRowPlacement.h"

#include "comms/UIBaseChatMessage.h"
#include "engine/GameObject.h"
#include "engine/widgets/ChildSorting.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace zolt {

namespace w = engine::widgets;
using engine::GameObject;

namespace {

// The layouts placed here: the rest is the table's own.
bool Placeable(const w::Table& table) {
    return table.columns() == 1 && table.direction() == w::TableDirection::Down &&
           table.hideInactive() && !table.keepWithinPanel() &&
           (table.sorting() == w::Sorting::None ||
            (table.sorting() == w::Sorting::Custom && table.onCustomSort));
}

bool InLayout(const GameObject* object, const GameObject& tableObject) {
    return object && !object->IsPendingDestroy() && object->activeSelf() &&
           object->parent() == &tableObject;
}

}  // namespace

void ChatRowPlacement::Invalidate() {
    if (!placing_) valid_ = false;
}

void ChatRowPlacement::Measure(Row& row, float paddingY) const {
    // As the table measures a cell: the row's active content, scaled; its cell's box holds the
    // row's origin too.
    GameObject& object = *row.object;
    w::Bounds b = w::CalculateRelativeBounds(object, object, w::Content::ActiveOnly);
    if (!b.valid) b.Encapsulate(engine::Vector2{0, 0});
    const engine::Vector3 s = object.transform().localScale();
    b.min = {b.min.x * s.x, b.min.y * s.y};
    b.max = {b.max.x * s.x, b.max.y * s.y};
    w::Bounds cell;
    cell.Encapsulate(engine::Vector2{0, 0});
    cell.Encapsulate(b);
    const float minX = cell.min.x;
    const float maxY = b.max.y;
    const float spare = (b.size().y - cell.size().y) * 0.5f - paddingY;
    const float step = cell.size().y + 2 * paddingY;
    // A row's anchors may go on resizing it for a few frames after a change: it is measured again
    // at each placement until two measures agree.
    row.settling = !row.measured || minX != row.minX || maxY != row.maxY || spare != row.spare ||
                   step != row.step;
    row.measured = true;
    row.minX = minX;
    row.maxY = maxY;
    row.spare = spare;
    row.step = step;
    if (row.message) row.message->layoutChanged = false;
}

void ChatRowPlacement::Rebuild(const w::Table& table) {
    // Every row measured; a row met before keeps its last measure to compare with.
    std::vector<Row> rows;
    for (GameObject* object : table.GetChildList()) {
        const auto known = std::find_if(rows_.begin(), rows_.end(),
                                        [&](const Row& r) { return r.object.get() == object; });
        Row row = known != rows_.end() ? *known : Row{};
        row.object = object;
        if (known == rows_.end())
            row.message =
                object->GetComponentInChildren<UIBaseChatMessage>(engine::Inactive::Include);
        Measure(row, table.padding().y);
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
}

bool ChatRowPlacement::Matches(const w::Table& table) const {
    return rows_.size() == w::LayoutChildren(table.gameObject(), true).size();
}

void ChatRowPlacement::Place(w::Table& table, GameObject* added) {
    if (!Placeable(table)) {
        valid_ = false;
        table.Reposition();
        return;
    }
    GameObject& tableObject = table.gameObject();
    const float paddingY = table.padding().y;
    // Rows gone from the layout leave; the new row goes where the table's order puts it: after
    // every row it does not precede, as the table's stable ordering of a last child does.
    std::erase_if(rows_, [&](const Row& row) { return !InLayout(row.object.get(), tableObject); });
    if (valid_ && InLayout(added, tableObject)) {
        auto at = rows_.end();
        if (table.sorting() == w::Sorting::Custom)
            at = std::upper_bound(rows_.begin(), rows_.end(), *added,
                                  [&](const GameObject& object, const Row& row) {
                                      return table.onCustomSort(object, *row.object) < 0;
                                  });
        Row row;
        row.object = added;
        row.message = added->GetComponentInChildren<UIBaseChatMessage>(engine::Inactive::Include);
        Measure(row, paddingY);
        rows_.insert(at, std::move(row));
    }
    if (!valid_ || !Matches(table)) {
        Rebuild(table);
    } else {
        for (Row& row : rows_)
            if (row.settling || (row.message && row.message->layoutChanged)) Measure(row, paddingY);
    }
    valid_ = true;

    // The column's left edge, then each cell below the ones above it, as the table sums them.
    float minX = 0;
    for (const Row& row : rows_) minX = std::min(minX, row.minX);
    const float x = 0.0f - minX + table.padding().x;
    float yOffset = 0;
    for (const Row& row : rows_) {
        engine::Transform& t = row.object->transform();
        const engine::Vector3 now = t.localPosition();
        const float y = -yOffset - row.maxY + row.spare;
        if (now.x != x || now.y != y) t.SetLocalPosition({x, y, now.z});
        yOffset += row.step;
    }

    placing_ = true;
    w::NotifyScrollViewOfLayout(tableObject);
    table.onReposition.Invoke();
    placing_ = false;
}

}  // namespace zolt
