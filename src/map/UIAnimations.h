// `UIAnimations`: the hub's holder of the animation sets the map plays (`GameManager.uiAnimations`):
// the marches' sets, which the march drawing uses, and the three monsters' sets with their
// Halloween and Christmas variants. Filled where the map is added to the scene; a set that is
// null plays nothing. Main thread only.
#pragma once

#include "data/SpecialEventHooks.h"
#include "engine/AnimatorController.h"

#include <memory>

namespace zolt {

class UIAnimations {
public:
    using Set = std::shared_ptr<const engine::AnimatorController>;
    using Member = Set UIAnimations::*;

    // The set of the running season: Christmas's, Halloween's or the normal one; null without a
    // holder.
    static Set BySeason(const UIAnimations* sets, Member normal, Member halloween,
                        Member christmas) {
        if (!sets) return nullptr;
        switch (SpecialEventHooks::Running()) {
            case SpecialEventType::Christmas:
                return sets->*christmas;
            case SpecialEventType::Halloween:
                return sets->*halloween;
            default:
                return sets->*normal;
        }
    }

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
