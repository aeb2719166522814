// `StaticAnimationController`: the looping life of one fixed city object (smoke, flags, workers),
// added to the object when the bundle's controller arrives. `Set` takes or adds its sprite renderer
// (drawn at 300, white and transparent) and animator, gives the controller, keeps the object's
// clips, plays a random one and fades the sprite in over 2 s. Each clip is a uniform draw of the
// list (an empty list plays nothing); after the clip's length, and with one chance in two a second
// more, the next one plays, while the object stays active. Enabled again with a controller, it
// shows opaque at once and plays a random clip; disabled, it stops waiting. Main thread only.
#pragma once

#include "city/AnimationClipDetails.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace zolt {

class StaticAnimationController : public engine::Component {
public:
    static constexpr int kSortingOrder = 300;
    static constexpr float kFadeSeconds = 2;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;
    std::vector<AnimationClipDetails> animClips;
    AnimationClipDetails currentClip;

    void Set(const std::string& bundleName,
             std::shared_ptr<const engine::AnimatorController> controller,
             std::vector<AnimationClipDetails> clips);
    void playRandomAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForNext(float seconds);

    engine::RoutineHandle waiting_;
};

}  // namespace zolt
