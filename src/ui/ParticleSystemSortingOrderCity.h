// `ParticleSystemSortingOrderCity`: when it starts, puts the renderer of the particle system on
// its object at sorting order 3100, in front of the city's buildings. Without a particle system
// nothing happens. Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt {

class ParticleSystemSortingOrderCity : public engine::Component {
public:
    static constexpr int kSortingOrder = 3100;

protected:
    void Start() override;
};

}  // namespace zolt
