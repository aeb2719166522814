// `ScrollBar`: the bar beside a scroll view. Its value is the view's position along one axis (0 at
// the start, 1 at the end) and `barSize` the share of the content in view; the scroll view keeps
// both up to date, and setting the value (a drag on the bar) scrolls the view. Main thread only.
#pragma once

#include "engine/widgets/ProgressBar.h"

namespace zolt::engine::widgets {

class ScrollBar : public ProgressBar {
public:
    float barSize() const { return barSize_; }
    void SetBarSize(float size) { barSize_ = Clamp01(size); }

protected:
    const char* DumpKind() const override { return "scrollbar"; }

private:
    float barSize_ = 1;
};

}  // namespace zolt::engine::widgets
