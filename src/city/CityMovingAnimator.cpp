/*
 * Fits a moving object with its animator and sprite renderer, starts its first movement, and makes
 * and kills the tweens that carry one shared id.
 */
#include "city/CityMovingAnimator.h"

#include "engine/GameObject.h"

namespace zolt {

void CityMovingAnimator::Prepare(engine::GameObject& object, int sortingOrder,
                                 engine::Ref<engine::Animator>& animator,
                                 engine::Ref<engine::SpriteRenderer>& renderer) {
    animator = object.GetComponent<engine::Animator>();
    if (!animator) animator = object.AddComponent<engine::Animator>();
    renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = object.AddComponent<engine::SpriteRenderer>();
    if (renderer) renderer->sortingOrder = sortingOrder;
}

void CityMovingAnimator::SetAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    engine::GameObject* object = moved();
    // Returning here leaves initialized_ false, so a later call made once the object exists can
    // still start the movement.
    if (!object) return;
    Prepare(*object, kSortingOrder, animator_, spriteRenderer_);
    if (animator_) animator_->SetController(std::move(controller));
    // Marked before playAnimation, which moves nothing until this is true.
    initialized_ = true;
    playAnimation();
}

int CityMovingAnimator::KillAmbientTweens() {
    return engine::Tweens::Kill(kTweenId);
}

void CityMovingAnimator::StopAnimations() {
    KillAmbientTweens();
    if (animator_) animator_->SetEnabled(false);
}

engine::Tween CityMovingAnimator::Path(engine::GameObject& object,
                                       std::vector<engine::Vector3> points, float seconds) {
    // Reads the first point before the list is moved into the tween; an empty list leaves the
    // object in place.
    if (!points.empty()) object.transform().SetLocalPosition(points.front());
    engine::Tween path = engine::Tweens::LocalPath(object, std::move(points), seconds, 10);
    path.SetId(std::string(kTweenId));
    return path;
}

}  // namespace zolt
