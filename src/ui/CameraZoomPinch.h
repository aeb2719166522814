// `CameraZoomPinch`: publishes whether exactly two touches are down in this frame (`inZoom`, set
// in every frame's Update; cleared when a `CameraZoomPinch` is enabled), so that the world map's
// tap handling can leave a finger-up that ends a pinch alone. Static for the whole run. Main
// thread only.
#pragma once

#include "engine/Component.h"

namespace zolt {

class CameraZoomPinch : public engine::Component {
public:
    static inline bool inZoom = false;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace zolt
