// `Rigidbody`: a body that the physics step turns (PhysicsSystem.h). Only rotation is simulated:
// torques change its angular velocity (radians per second, about the world axes), the angular
// drag slows it, and each step adds the turn to its object's local Euler angles (degrees). What a
// torque does depends on its mode: `Force` and `Acceleration` act over the next step (the first
// divided by the inertia), `Impulse` and `VelocityChange` change the velocity at once (the first
// divided by the inertia). A kinematic body is not moved. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace zolt::engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float angularDrag = 0.05f;
    Vector3 inertiaTensor = Vector3::One();
    bool isKinematic = false;

    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 velocity) { angularVelocity_ = velocity; }
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // One physics step of `dt` seconds (the physics system's).
    void Simulate(float dt);

    static const std::vector<Rigidbody*>& All();

private:
    Vector3 PerInertia(Vector3 torque) const;

    Vector3 angularVelocity_{};
    Vector3 angularAcceleration_{};  // for the next step
};

}  // namespace zolt::engine
