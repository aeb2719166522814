// `Slider`: a progress bar the player drags. Main thread only. Pressing on the slider's collider
// and dragging sets the value from where the pointer lies along the measured widget (the
// foreground, else the background, else the widget on the slider's own object), in the fill
// direction; steps and `onChange` are the progress bar's. `onDragFinished` runs when the
// pointer is released. `Slider::current()` is the slider whose `onChange` is running.
#pragma once

#include "engine/widgets/Events.h"
#include "engine/widgets/ProgressBar.h"

namespace zolt::engine::widgets {

class Slider : public ProgressBar, public EventReceiver {
public:
    Callbacks<> onDragFinished;
    static Slider* current() { return dynamic_cast<Slider*>(ProgressBar::current()); }

    // The value a pointer at this world point gives (the current value when nothing is measured).
    float ValueAt(Vector3 worldPoint) const;

    void OnPress(const PointerEvent& e, bool pressed) override;
    void OnDrag(const PointerEvent& e, Vector3 delta) override;

protected:
    const char* DumpKind() const override { return "slider"; }
};

}  // namespace zolt::engine::widgets
