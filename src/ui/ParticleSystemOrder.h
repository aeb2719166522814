// `ParticleSystemOrder`: when it starts, gives the renderer on its object (else its particle
// system's) a copy of its material with the render queue `renderQueue`, so that this effect draws
// in its own pass without changing the material other effects share. The copy is its own until it
// goes (the renderer keeps using it). Without a renderer nothing happens. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Renderer.h"

#include <memory>

namespace zolt {

class ParticleSystemOrder : public engine::Component {
public:
    int renderQueue = 3000;
    std::shared_ptr<engine::Material> mMat;

protected:
    void Start() override;
    void OnDestroy() override { mMat.reset(); }
};

}  // namespace zolt
