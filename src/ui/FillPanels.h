// `FillPanels`: decides once, when it wakes, whether the screen is taller than 16:9 (height over
// width in single precision, strictly above 1.7777778) and, when it is, the band of exactly 16:9
// that spans the full width, centred vertically (`AndroidSafeZone`, in screen pixels from the
// top-left corner: x, y, width, height); otherwise the zone stays empty. The band depends on the
// screen's pixel size alone (the device's reported safe area is not used) and is not recomputed
// when the screen changes. A scene singleton (data/Singleton.h): a scene with a
// `ResizeCameraRect` holds one. Main thread only.
#pragma once

#include "data/Singleton.h"
#include "engine/Math.h"

namespace zolt {

class FillPanels : public Singleton<FillPanels> {
public:
    static constexpr float kAspect = 1.7777778f;  // 16:9, height over width

    bool ResizeOnAndroid() const { return resizeOnAndroid_; }
    void SetResizeOnAndroid(bool resize) { resizeOnAndroid_ = resize; }
    // xMin, yMin: the zone's corner from the top left; width() and height(): its size.
    engine::Rect AndroidSafeZone() const { return safeZone_; }
    void SetAndroidSafeZone(engine::Rect zone) { safeZone_ = zone; }

protected:
    void Awake() override;

private:
    bool resizeOnAndroid_ = false;
    engine::Rect safeZone_{};
};

}  // namespace zolt
