// `UIAnimations`: the hub's holder of the animation sets the map plays (`GameManager.uiAnimations`):
// the marches' sets, which the march drawing uses, and the three monsters' sets with their
// Halloween and Christmas variants. Filled where the map is added to the scene; a set that is
// null plays nothing. Main thread only.
#pragma once

#include "engine/AnimatorController.h"

#include <memory>

namespace zolt {

class UIAnimations {
public:
    using Set = std::shared_ptr<const engine::AnimatorController>;

    Set gatherMarchAnimator;
    Set armyMarchAnimator;
    Set rallyMarchAnimator;
    Set scoutAnimator;
    Set ogreAnimator;
    Set wraithAnimator;
    Set dragonAnimator;
    Set halloweenDragonAnimator;
    Set halloweenOgreAnimator;
    Set halloweenWraithAnimator;
    Set christmasOgreAnimator;
    Set christmasWraithAnimator;
    Set christmasDragonAnimator;
};

}  // namespace zolt
