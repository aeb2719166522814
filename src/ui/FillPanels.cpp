/*
 * Measures the screen once, after the base class has settled which instance stays.
 */
#include "ui/FillPanels.h"

#include "engine/Device.h"

namespace zolt {

void FillPanels::Awake() {
    // Singleton::Awake can destroy this component, so a Ref taken beforehand tells whether it is
    // still alive.
    engine::Ref<FillPanels> self(this);
    Singleton::Awake();
    if (!self) return;  // a duplicate
    const auto width = static_cast<float>(engine::Device::ScreenWidth());
    const auto height = static_cast<float>(engine::Device::ScreenHeight());
    resizeOnAndroid_ = width > 0 && height / width > kAspect;
    if (!resizeOnAndroid_) return;
    const float band = width * kAspect;
    // On a 1080 by 2400 screen the band is 1920 high and starts at y 240.
    safeZone_ = engine::Rect::FromSize(0, (height - band) * 0.5f, width, band);
}

}  // namespace zolt
