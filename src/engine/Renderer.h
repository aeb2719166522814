// `Renderer`: the base of what draws an object in the world (sprites, particle effects),
// headless: it keeps what decides the drawing order, which the game sets and tests read. Between
// renderers the order is: sorting layer, then `sortingOrder` (higher in front); a material's
// `renderQueue` orders by shader pass (higher later; 3000 is the transparent queue sprites and
// effects use). `sharedMaterial` is the material shared by every renderer that was given it; a
// renderer that needs its own values is given a copy (`Material` is a plain value). A material's
// main texture is laid with its scale (repeats across the surface) and offset (shift, in
// repeats). Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt::engine {

struct Material {
    std::string name;
    int renderQueue = 3000;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
};

class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        sharedMaterial_ = std::move(material);
    }

private:
    std::shared_ptr<Material> sharedMaterial_ =
        std::make_shared<Material>(Material{"Default", 3000});
};

}  // namespace zolt::engine
