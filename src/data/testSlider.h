// `testBug::testSlider`: a test component that sets its slider to 1 when it starts, through the
// slider's change notification as a drag to the end would. Its slider is `slider` when set, else
// the slider on its own object; with neither it logs a warning and does nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt::engine::widgets {
class Slider;
}

namespace zolt::testBug {

class testSlider : public engine::Component {
public:
    engine::Ref<engine::widgets::Slider> slider;

protected:
    void Start() override;
};

}  // namespace zolt::testBug
