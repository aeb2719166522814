// What the grids with extras share (UIGridHeight, UIGridWrapping, UIGridWrappingHeight and
// UIGridWrappingHeightNoUpdate): the widgets they measure and the lines-height rule. Quotients
// are whole numbers truncated toward zero, and a quotient by 0 is 0, so a grid with nothing to
// measure gets no line limit rather than a crash. Main thread only.
#pragma once

#include "engine/Routine.h"

namespace zolt::engine {
class GameObject;
namespace widgets {
class Grid;
class Widget;
}  // namespace widgets
}  // namespace zolt::engine

namespace zolt::GridExtras {

// a / b, or 0 when b is 0.
int Quotient(int a, int b);
// The widget on the grid's own object, and on the first entry of its child list; null when none.
engine::widgets::Widget* OwnWidget(const engine::widgets::Grid& grid);
engine::widgets::Widget* FirstChildWidget(const engine::widgets::Grid& grid);
// Fits the cells to the grid widget's width W, measured by the first child's widget width w:
// maxPerLine = W / (w + gap), cellWidth = W / maxPerLine - deduction. Returns the first child's
// widget, or null (the settings unchanged) when the grid has no widget or no first child with one.
const engine::widgets::Widget* WrapCells(engine::widgets::Grid& grid, int gap, int deduction);
// The grid widget's height for its lines: one cell height while the children fit one line, else a
// cell height per full line (5 children at 2 a line: 2 lines).
void FitHeightToLines(engine::widgets::Grid& grid);
// FitHeightToLines at the end of this frame, once the grid has laid its children out; at once when
// the grid's object is inactive (no frame of its own to wait for). Replaces a pending one.
void FitHeightToLinesAtEndOfFrame(engine::widgets::Grid& grid, engine::RoutineHandle& pending);

}  // namespace zolt::GridExtras
