// `BlockCollider`: gives a canvas-UI panel a box collider of its own size, so that touches the
// toolkit routes by its colliders stop at the panel instead of reaching toolkit widgets or the
// world behind it. The collider is added when the component wakes; each time the component is
// enabled it takes the size of the object's rectangle (width by height by 1), centred on the
// object. Resizing the panel while enabled leaves the box as it was. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::canvas {
class RectTransform;
}
namespace engine::widgets {
class BoxCollider;
}

class BlockCollider : public engine::Component {
public:
    engine::Ref<engine::widgets::BoxCollider> colliderPanel;
    engine::Ref<engine::canvas::RectTransform> rectTransformPanel;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zolt
