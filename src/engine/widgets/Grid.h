// `Grid`: lays its children out in fixed cells. Main thread only.
//
// Children (ChildSorting.h: those not being destroyed; with `hideInactive`, only those whose own
// active flag is on), in sibling order or sorted, go into cells of `cellWidth` by `cellHeight`:
// with the Horizontal arrangement along a row (x grows by the cell width) and down to the next row
// after `maxPerLine` cells (0: one row); with Vertical down a column and on to the next column.
// The first cell is at the grid's origin and rows go downward; a `pivot` other than TopLeft shifts
// the whole block so that this point of it sits at the origin. Each child keeps its z.
//
// `Reposition()` lays out at once (also before the grid has started). Setting `repositionNow`
// asks for a layout in the grid's next frame step; the grid also lays out once when it starts.
// After each layout: the content is kept inside the enclosing panel when `keepWithinPanel`, an
// enclosing scroll view updates its scroll bars, and `onReposition` runs.
//
// Grids with extras derive from Grid and override `BeforeLayout`, which runs first in every
// layout (the start's included): it may change the grid's settings or the size of its widget.
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/ChildSorting.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Geometry.h"

#include <string>
#include <vector>

namespace zolt::engine::widgets {

enum class Arrangement { Horizontal, Vertical };

class Grid : public Component, public Describable {
public:
    Callbacks<> onReposition;
    // Used by Sorting::Custom.
    ChildComparison onCustomSort;

    Arrangement arrangement() const { return arrangement_; }
    void SetArrangement(Arrangement a) { arrangement_ = a; }
    Sorting sorting() const { return sorting_; }
    void SetSorting(Sorting s) { sorting_ = s; }
    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot p) { pivot_ = p; }
    int maxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int n) { maxPerLine_ = n < 0 ? 0 : n; }
    float cellWidth() const { return cellWidth_; }
    void SetCellWidth(float w) { cellWidth_ = w; }
    float cellHeight() const { return cellHeight_; }
    void SetCellHeight(float h) { cellHeight_ = h; }
    bool hideInactive() const { return hideInactive_; }
    void SetHideInactive(bool hide) { hideInactive_ = hide; }
    bool keepWithinPanel() const { return keepWithinPanel_; }
    void SetKeepWithinPanel(bool keep) { keepWithinPanel_ = keep; }

    // The children a layout places, in layout order.
    std::vector<GameObject*> GetChildList() const;
    void Reposition();
    bool repositionNow() const { return repositionNow_; }
    void SetRepositionNow(bool now);

    void Describe(std::string& line) const override { line += " [grid]"; }

protected:
    void Start() override;
    void Update() override;
    // The extension point of grids with extras; nothing by default.
    virtual void BeforeLayout() {}

private:
    Arrangement arrangement_ = Arrangement::Horizontal;
    Sorting sorting_ = Sorting::None;
    Pivot pivot_ = Pivot::TopLeft;
    int maxPerLine_ = 0;
    float cellWidth_ = 200;
    float cellHeight_ = 200;
    bool hideInactive_ = false;
    bool keepWithinPanel_ = false;
    bool repositionNow_ = false;
};

// After a layout under a scroll view: its scroll bars follow the new content.
void NotifyScrollViewOfLayout(GameObject& content);

}  // namespace zolt::engine::widgets
