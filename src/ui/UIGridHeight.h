// `UIGridHeight`: a toolkit grid whose own widget is one cell tall per child it lays out, set
// before the grid's start and before each relayout (the width stays). Callers treat it as any
// toolkit grid. Main thread only.
#pragma once

#include "engine/widgets/Grid.h"

namespace zolt {

class UIGridHeight : public engine::widgets::Grid {
public:
    void UpdateWidgetHeight();

protected:
    void BeforeLayout() override { UpdateWidgetHeight(); }
};

}  // namespace zolt
