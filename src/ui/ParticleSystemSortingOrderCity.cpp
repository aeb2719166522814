/*
 * Sets a fixed sorting order once, at start; a particle system that has no renderer is left alone.
 */
#include "ui/ParticleSystemSortingOrderCity.h"

#include "engine/ParticleSystem.h"

namespace zolt {

void ParticleSystemSortingOrderCity::Start() {
    if (const engine::ParticleSystem* effect = GetComponent<engine::ParticleSystem>())
        if (engine::ParticleSystemRenderer* renderer = effect->renderer())
            renderer->sortingOrder = kSortingOrder;
}

}  // namespace zolt
