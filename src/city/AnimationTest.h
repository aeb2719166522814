// `AnimationTest`: holds the animator of its object on the integer parameter "buildingType" =
// `state`, set every frame from the start. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine {
class Animator;
}

class AnimationTest : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    int state = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zolt
