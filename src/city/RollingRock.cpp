/*
 * Turns the rock through its rigid body, whatever its mass; without a body the step does nothing.
 */
#include "city/RollingRock.h"

#include "engine/Rigidbody.h"

namespace zolt {

void RollingRock::FixedUpdate() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddTorque({0, 0, rollTorque}, engine::ForceMode::Acceleration);
}

}  // namespace zolt
