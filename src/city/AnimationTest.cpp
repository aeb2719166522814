/*
 * Looks the animator up once in Start; Update skips frames where that reference is empty.
 */
#include "city/AnimationTest.h"

#include "engine/Animator.h"

namespace zolt {

void AnimationTest::Start() {
    animator = GetComponent<engine::Animator>();
}

void AnimationTest::Update() {
    if (engine::Animator* a = animator.get()) a->SetInteger("buildingType", state);
}

}  // namespace zolt
