// `UIGridWrapping`: a toolkit grid that fits as many cells on a line as its own widget's width
// holds, measured by its first child: before the grid's start and before each relayout, with W
// the grid widget's width and w the first child widget's, maxPerLine = W / (w + 15) and cellWidth
// = W / maxPerLine - 5 (whole-number quotients; by 0 they are 0, which leaves no line limit and a
// cell width of -5). Without a first child the settings stay. Main thread only.
#pragma once

#include "engine/widgets/Grid.h"

namespace zolt {

class UIGridWrapping : public engine::widgets::Grid {
public:
    void UpdateMaxPerLine();

protected:
    void BeforeLayout() override { UpdateMaxPerLine(); }
};

}  // namespace zolt
