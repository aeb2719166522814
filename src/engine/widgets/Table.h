// `Table`: lays its children out in columns sized by their content. Main thread only.
//
// Children are chosen and ordered as a grid's are (ChildSorting.h; `hideInactive` is on by
// default). Each child's content box (the widgets under it, in its own space, times its scale)
// sets the width of its column and the height of its row; with `columns` of 1 or more a new row
// starts after that many cells, with 0 all children share one row. Every child of a column gets
// the same x, which puts the column's left edge at the running offset plus `padding.x`; rows go
// down from the table's origin (up with the Up direction), each child centred vertically in its
// row, and cells are `padding` apart on each side. Layout timing and the after-layout steps are
// those of Grid. The content boxes are the kept ones (ContentBox, Widget.h): laying a table out
// again over a long list that did not change measures nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/ChildSorting.h"
#include "engine/widgets/Dump.h"

#include <string>
#include <vector>

namespace zolt::engine::widgets {

enum class TableDirection { Down, Up };

class Table : public Component, public Describable {
public:
    Callbacks<> onReposition;
    ChildComparison onCustomSort;

    int columns() const { return columns_; }
    void SetColumns(int n) { columns_ = n < 0 ? 0 : n; }
    TableDirection direction() const { return direction_; }
    void SetDirection(TableDirection d) { direction_ = d; }
    Sorting sorting() const { return sorting_; }
    void SetSorting(Sorting s) { sorting_ = s; }
    bool hideInactive() const { return hideInactive_; }
    void SetHideInactive(bool hide) { hideInactive_ = hide; }
    bool keepWithinPanel() const { return keepWithinPanel_; }
    void SetKeepWithinPanel(bool keep) { keepWithinPanel_ = keep; }
    Vector2 padding() const { return padding_; }
    void SetPadding(Vector2 p) { padding_ = p; }

    std::vector<GameObject*> GetChildList() const;
    void Reposition();
    bool repositionNow() const { return repositionNow_; }
    void SetRepositionNow(bool now);

    void Describe(std::string& line) const override { line += " [table]"; }

protected:
    void Start() override { Reposition(); }
    void Update() override;

private:
    int columns_ = 0;
    TableDirection direction_ = TableDirection::Down;
    Sorting sorting_ = Sorting::None;
    bool hideInactive_ = true;
    bool keepWithinPanel_ = false;
    Vector2 padding_{};
    bool repositionNow_ = false;
};

// The table's cell layout (above) of `children`, in their order: each is placed at once. Tables of
// the game that shift or keep their cells their own way call it too.
void LayoutTableCells(const std::vector<GameObject*>& children, int columns,
                      TableDirection direction, Vector2 padding, bool hideInactive);

}  // namespace zolt::engine::widgets
