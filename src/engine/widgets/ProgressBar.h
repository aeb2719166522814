// `ProgressBar`: a value from 0 to 1 shown by a foreground widget, the base of `Slider` and
// `ScrollBar`. Main thread only.
//
// Setting the value clamps it to [0, 1] and, with `numberOfSteps` of 2 or more, rounds it to the
// nearest of that many evenly spaced steps (3 steps: 0, 0.5, 1). When the value changes,
// `onChange` runs with `ProgressBar::current()` naming the bar (for a slider too); `Set(v, false)`
// changes it quietly. The foreground, when it is a filled sprite, takes the value as its fill
// amount (filling from the far end, `invert`, for the right-to-left and top-to-bottom directions).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace zolt::engine::widgets {

class Widget;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public Component, public Describable {
public:
    Callbacks<> onChange;
    static ProgressBar* current();

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void Set(float value, bool notify);

    // 0 or 1: continuous.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    BarDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(BarDirection direction);
    Widget* foregroundWidget() const { return foreground_.get(); }
    void SetForegroundWidget(Widget* widget);
    Widget* backgroundWidget() const { return background_.get(); }
    void SetBackgroundWidget(Widget* widget) { background_ = widget; }

    void Describe(std::string& line) const override;

protected:
    virtual const char* DumpKind() const { return "progress"; }
    // Redraws the foreground from the value.
    virtual void ShowValue();
    float Snap(float value) const;

private:
    float value_ = 1;
    int numberOfSteps_ = 0;
    BarDirection fillDirection_ = BarDirection::LeftToRight;
    Ref<Widget> foreground_;
    Ref<Widget> background_;
};

}  // namespace zolt::engine::widgets
