/*
 * Sets the slider once at start. A slider found on the own object is used for that call only and
 * is not stored in the field.
 */
#include "data/testSlider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"

namespace zolt::testBug {

void testSlider::Start() {
    engine::widgets::Slider* target = slider.get();
    if (!target) target = gameObject().GetComponent<engine::widgets::Slider>();
    if (!target) {
        engine::Log::Warning("testSlider: no slider on '{}'", name());
        return;
    }
    target->SetValue(1);
}

}  // namespace zolt::testBug
