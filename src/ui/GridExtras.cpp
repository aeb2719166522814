/*
 * Sizes a grid from two measurements, the widget on its own object and the one on its first child.
 * WrapCells sets the line limit and cell width; FitHeightToLines then reads whatever limit the
 * grid holds, so wrapping has to come first when both are wanted. The end-of-frame variant only
 * postpones that second step.
 */
#include "ui/GridExtras.h"

#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widget.h"

#include <vector>

namespace zolt::GridExtras {

using engine::GameObject;
using engine::widgets::Grid;
using engine::widgets::Widget;

namespace {
engine::Routine FitAtEndOfFrame(engine::Ref<Grid> grid) {
    co_await engine::EndOfFrame();
    // The grid may be destroyed during the wait, so the reference is resolved only after it.
    if (Grid* g = grid.get()) FitHeightToLines(*g);
}
}  // namespace

int Quotient(int a, int b) {
    return b == 0 ? 0 : a / b;
}

Widget* OwnWidget(const Grid& grid) {
    return grid.GetComponent<Widget>();
}

Widget* FirstChildWidget(const Grid& grid) {
    const std::vector<GameObject*> children = grid.GetChildList();
    return children.empty() ? nullptr : children.front()->GetComponent<Widget>();
}

const Widget* WrapCells(Grid& grid, int gap, int deduction) {
    const Widget* own = OwnWidget(grid);
    const Widget* first = FirstChildWidget(grid);
    if (!own || !first) return nullptr;
    // With W 500, w 90 and gap 10, 500 / 100 gives 5 a line, and each cell becomes 500 / 5 = 100
    // less the deduction.
    const int perLine = Quotient(own->width(), first->width() + gap);
    grid.SetMaxPerLine(perLine);
    grid.SetCellWidth(static_cast<float>(Quotient(own->width(), perLine) - deduction));
    return first;
}

void FitHeightToLines(Grid& grid) {
    Widget* widget = OwnWidget(grid);
    if (!widget) return;
    const int n = static_cast<int>(grid.GetChildList().size());
    const int perLine = grid.maxPerLine();
    const float height = n <= perLine
                             ? grid.cellHeight()
                             : grid.cellHeight() * static_cast<float>(Quotient(n, perLine));
    widget->SetHeight(static_cast<int>(height));
}

void FitHeightToLinesAtEndOfFrame(Grid& grid, engine::RoutineHandle& pending) {
    if (!grid.gameObject().activeInHierarchy()) {
        FitHeightToLines(grid);
        return;
    }
    grid.StopRoutine(pending);
    pending = grid.StartRoutine(FitAtEndOfFrame(engine::Ref<Grid>(&grid)));
}

}  // namespace zolt::GridExtras
