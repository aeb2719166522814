// `UIGridWrappingHeightNoUpdate`: a toolkit grid that grows as tall as its lines, at the end of the
// frame of its start and of each relayout (GridExtras::FitHeightToLines); its cells per line and
// cell size stay as set. Main thread only.
#pragma once

#include "engine/Routine.h"
#include "engine/widgets/Grid.h"

namespace zolt {

class UIGridWrappingHeightNoUpdate : public engine::widgets::Grid {
public:
    // The lines height, at the end of this frame.
    void UpdateWidgetHeight();

protected:
    void BeforeLayout() override { UpdateWidgetHeight(); }

private:
    engine::RoutineHandle heightRoutine_;
};

}  // namespace zolt
