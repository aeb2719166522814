// `MaterialOffsetAnimation`: scrolls a material's main texture, `offsetDirection` per second of
// scaled frame time, from (0, 0) each time it is enabled. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

#include <memory>

namespace zolt::AR {

class MaterialOffsetAnimation : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    engine::Vector2 offsetDirection;
    engine::Vector2 offset;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace zolt::AR
