/*
 * Gives one effect its own render queue by swapping in a private copy of its material.
 */
#include "ui/ParticleSystemOrder.h"

#include "engine/ParticleSystem.h"

namespace zolt {

void ParticleSystemOrder::Start() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        if (const engine::ParticleSystem* effect = GetComponent<engine::ParticleSystem>())
            renderer = effect->renderer();
    if (!renderer) return;
    const std::shared_ptr<engine::Material>& shared = renderer->sharedMaterial();
    // Without a shared material a default one is copied, so `mMat` is set whenever a renderer was
    // found.
    mMat = std::make_shared<engine::Material>(shared ? *shared : engine::Material{});
    mMat->renderQueue = renderQueue;
    renderer->SetSharedMaterial(mMat);
}

}  // namespace zolt
