// `IPoolable`: what every pooled object of the 3D map does (tiles, models, marches): its kind,
// being placed under a parent, cleared, sent back to the pool and faded. Main thread only.
#pragma once

#include "engine/Math.h"
#include "map/AR/MapAssetType.h"

namespace zolt::engine {
class GameObject;
}

namespace zolt::AR {

class IPoolable {
public:
    virtual MapAssetType mapAssetType() const = 0;
    // Attached under the parent at the local position and activated.
    virtual void Set(engine::GameObject& parent, engine::Vector3 localPosition) = 0;
    virtual void Reset() = 0;
    // Cleared, parked off screen, deactivated and returned to the pool.
    virtual void Repool() = 0;
    virtual void SetVisibility(float visibility) = 0;

protected:
    ~IPoolable() = default;
};

}  // namespace zolt::AR
