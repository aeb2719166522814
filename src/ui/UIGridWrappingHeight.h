// `UIGridWrappingHeight`: a toolkit grid that wraps its cells to its own widget's width and grows
// as tall as its lines. Before the grid's start and before each relayout: with a first child,
// maxPerLine = W / (w + 20), cellWidth = W / maxPerLine and cellHeight = the first child widget's
// height (W the grid widget's width, w the first child's; whole-number quotients, 0 when dividing
// by 0); then, at the end of that frame, the grid widget's height follows its lines
// (GridExtras::FitHeightToLines). Main thread only.
#pragma once

#include "engine/Routine.h"
#include "engine/widgets/Grid.h"

namespace zolt {

class UIGridWrappingHeight : public engine::widgets::Grid {
public:
    void UpdateMaxPerLine();
    // The lines height, at the end of this frame.
    void UpdateWidgetHeight();

protected:
    void BeforeLayout() override;

private:
    engine::RoutineHandle heightRoutine_;
};

}  // namespace zolt
