// `AddSubstractSliderHelper`: the plus and minus buttons beside a canvas slider: `Add` raises the
// slider's value by `deltaValue`, no further than its maximum, `Substract` lowers it, no further
// than its minimum; setting the value raises the slider's own change event. The slider is the one
// on the same object, looked up on first use and kept. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/canvas/Slider.h"

namespace zolt {

class AddSubstractSliderHelper : public engine::Component {
public:
    float deltaValue = 1;

    engine::canvas::Slider* AttachedSlider();
    void Add();
    void Substract();

private:
    engine::Ref<engine::canvas::Slider> slider_;
    bool lookedUp_ = false;
};

}  // namespace zolt
