// `RollingRock`: a rock that rolls: every physics step its rigid body takes a torque of
// `rollTorque` about the depth axis, as an acceleration. Main thread only.
#pragma once

#include "engine/PhysicsSystem.h"

namespace zolt {

class RollingRock : public engine::PhysicsBehaviour {
public:
    float rollTorque = 0;

protected:
    void FixedUpdate() override;
};

}  // namespace zolt
