/*
 * Wraps the cells to the grid's width at once, but leaves the widget's height to the end of the
 * frame.
 */
#include "ui/UIGridWrappingHeight.h"

#include "engine/widgets/Widget.h"
#include "ui/GridExtras.h"

namespace zolt {

void UIGridWrappingHeight::UpdateMaxPerLine() {
    // Null means there is no first child to measure, so the cell height stays as set.
    if (const engine::widgets::Widget* first = GridExtras::WrapCells(*this, 20, 0))
        SetCellHeight(static_cast<float>(first->height()));
}

void UIGridWrappingHeight::UpdateWidgetHeight() {
    GridExtras::FitHeightToLinesAtEndOfFrame(*this, heightRoutine_);
}

void UIGridWrappingHeight::BeforeLayout() {
    UpdateMaxPerLine();
    UpdateWidgetHeight();
}

}  // namespace zolt
