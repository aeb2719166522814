// `PhysicsSystem`: the App's fixed-rate physics step. Each frame, before Update, it runs as many
// steps of `fixedDeltaTime` (0.02 s) as the frame's scaled time covers; the remainder carries over
// to the next frame, and at most `maximumDeltaTime` (1/3 s) of one frame is simulated, so a stall
// does not set off a burst of steps. In each step it calls `FixedUpdate` of every enabled
// `PhysicsBehaviour` on an active object (in creation order), then moves every rigid body
// (Rigidbody.h). The physics components make the system when they are made. Main thread only.
#pragma once

#include "engine/App.h"
#include "engine/Component.h"

#include <cstdint>

namespace zolt::engine {

class PhysicsSystem;

// A component with a step of its own at the physics rate.
class PhysicsBehaviour : public Component {
public:
    PhysicsBehaviour();
    ~PhysicsBehaviour() override;

protected:
    virtual void FixedUpdate() {}

private:
    friend class PhysicsSystem;
};

class PhysicsSystem final : public FrameSystem {
public:
    static PhysicsSystem& Current();

    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;

    // Steps run since the App started.
    std::int64_t stepCount() const { return steps_; }

    void BeforeUpdate() override;

private:
    void RunStep();

    double pending_ = 0;
    std::int64_t steps_ = 0;
};

}  // namespace zolt::engine
