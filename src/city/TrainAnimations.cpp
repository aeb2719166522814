/*
 * Builds one endless tween sequence per train and then leaves the motion to the tween library. A
 * train that is not set is skipped without affecting the other. Both sequences carry the city's
 * shared tween id, through which they can be stopped together.
 */
#include "city/TrainAnimations.h"

#include "city/CityMovingAnimator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tween.h"

#include <string>

namespace zolt {

void TrainAnimations::Start() {
    const std::string id(CityMovingAnimator::kTweenId);
    if (engine::GameObject* t1 = train1.get()) {
        // Must be read before the sequence moves the train, since the callback returns it here
        // after every pass.
        train1StartPosition = t1->transform().localPosition();
        const engine::Ref<TrainAnimations> self(this);
        // The three waits add up: a draw of 7 gives 1 + 3 + 7 = 11 s before the train leaves, on
        // every loop.
        engine::Tweens::NewSequence()
            .AppendInterval(1)
            .AppendInterval(3)
            .AppendInterval(engine::Random::Range(5.0f, 10.0f))
            .Append(engine::Tweens::LocalMoveTo(*t1, {-882, -603, 0}, 20))
            .AppendInterval(3)
            .Append(engine::Tweens::LocalMoveTo(*t1, {-1868, -105, 0}, 20)
                        .SetEase(engine::Ease::InQuad))
            .AppendCallback([self] {
                // The sequence may outlive the component or the train, so both are checked before
                // use.
                if (self && self->train1)
                    self->train1->transform().SetLocalPosition(self->train1StartPosition);
            })
            .SetLoops(-1)
            .SetId(id);
    }
    if (engine::GameObject* t2 = train2.get()) {
        engine::Tweens::NewSequence()
            .AppendInterval(engine::Random::Range(6.0f, 14.0f))
            .Append(engine::Tweens::LocalMoveTo(*t2, {-164, -1018, 0}, 30)
                        .SetEase(engine::Ease::Linear))
            .SetLoops(-1)
            .SetId(id);
    }
}

}  // namespace zolt
