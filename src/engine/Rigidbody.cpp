/*
 * Collects torques between physics steps and turns them into rotation in `Simulate`. Pending
 * acceleration lasts for one step, while velocity carries over from step to step.
 */
#include "engine/Rigidbody.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/PhysicsSystem.h"
#include "engine/Registry.h"

#include <algorithm>
#include <numbers>

namespace zolt::engine {

namespace {

// A zero inertia means that torque has no effect about that axis, instead of an infinite velocity.
float Over(float value, float by) {
    return by != 0 ? value / by : 0;
}
}  // namespace

Rigidbody::Rigidbody() {
    Registry<Rigidbody>::Add(this);
    if (App* app = App::TryCurrent()) app->System<PhysicsSystem>();
}

Rigidbody::~Rigidbody() {
    Registry<Rigidbody>::Remove(this);
}

const std::vector<Rigidbody*>& Rigidbody::All() {
    return Registry<Rigidbody>::All();
}

Vector3 Rigidbody::PerInertia(Vector3 torque) const {
    return {Over(torque.x, inertiaTensor.x), Over(torque.y, inertiaTensor.y),
            Over(torque.z, inertiaTensor.z)};
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            angularAcceleration_ = angularAcceleration_ + PerInertia(torque);
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ = angularAcceleration_ + torque;
            break;
        case ForceMode::Impulse:
            angularVelocity_ = angularVelocity_ + PerInertia(torque);
            break;
        case ForceMode::VelocityChange:
            angularVelocity_ = angularVelocity_ + torque;
            break;
    }
}

void Rigidbody::Simulate(float dt) {
    const Vector3 acceleration = angularAcceleration_;
    // Cleared before the kinematic check, so torques added to a kinematic body do not pile up and
    // act once it is released.
    angularAcceleration_ = {};
    if (isKinematic) return;
    angularVelocity_ = angularVelocity_ + acceleration * dt;
    // Dividing keeps the factor between 0 and 1 for any non-negative step, so strong drag cannot
    // reverse the spin: a drag of 5 over 0.02 s gives 1 / 1.1, about 0.91.
    angularVelocity_ = angularVelocity_ * (1 / (1 + dt * std::max(angularDrag, 0.0f)));
    Transform& t = gameObject().transform();
    t.SetLocalEulerAngles(t.localEulerAngles() +
                          angularVelocity_ * (dt * 180 / std::numbers::pi_v<float>));
}

}  // namespace zolt::engine
