/*
 * Turns uneven frame times into equal steps: each frame adds its capped time to a balance, which
 * is spent one step at a time. A step runs the behaviours before the bodies, so what a behaviour
 * changes on a body counts in that same step.
 */
#include "engine/PhysicsSystem.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Rigidbody.h"

#include <algorithm>
#include <vector>

namespace zolt::engine {

namespace {
void MakeSystem() {
    if (App* app = App::TryCurrent()) app->System<PhysicsSystem>();
}
}  // namespace

PhysicsBehaviour::PhysicsBehaviour() {
    Registry<PhysicsBehaviour>::Add(this);
    MakeSystem();
}

PhysicsBehaviour::~PhysicsBehaviour() {
    Registry<PhysicsBehaviour>::Remove(this);
}

PhysicsSystem& PhysicsSystem::Current() {
    return App::Current().System<PhysicsSystem>();
}

void PhysicsSystem::BeforeUpdate() {
    // Written as a negation so that NaN stops here too; a step of zero would never end the loop
    // below.
    if (!(fixedDeltaTime > 0)) return;
    // With the defaults, a 0.05 s frame runs two steps and leaves 0.01 s pending; a 2 s stall runs
    // 16.
    pending_ += std::min(App::Current().clock().deltaTime(), maximumDeltaTime);
    // The small slack keeps a whole number of steps from rounding down to one fewer.
    while (pending_ + 1e-9 >= fixedDeltaTime) {
        pending_ -= fixedDeltaTime;
        RunStep();
    }
}

void PhysicsSystem::RunStep() {
    ++steps_;
    // A step may destroy objects: held weakly, each checked before its call.
    std::vector<Ref<PhysicsBehaviour>> behaviours(Registry<PhysicsBehaviour>::All().begin(),
                                                  Registry<PhysicsBehaviour>::All().end());
    for (const auto& ref : behaviours)
        if (PhysicsBehaviour* b = ref.get(); b && b->isActiveAndEnabled()) b->FixedUpdate();
    const auto dt = static_cast<float>(fixedDeltaTime);
    std::vector<Ref<Rigidbody>> bodies(Rigidbody::All().begin(), Rigidbody::All().end());
    for (const auto& ref : bodies)
        if (Rigidbody* body = ref.get(); body && body->isActiveAndEnabled()) body->Simulate(dt);
}

}  // namespace zolt::engine
