// The hub's choice of the monsters' animation sets by the running seasonal event.
#include "core/GameManager.h"
#include "data/SpecialEventHooks.h"
#include "map/UIAnimations.h"

namespace zolt {

namespace {

using Set = UIAnimations::Set;

Set BySeason(const UIAnimations* sets, Set UIAnimations::*normal, Set UIAnimations::*halloween,
             Set UIAnimations::*christmas) {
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

}  // namespace

Set GameManager::MonsterOgreAnimator() const {
    return BySeason(uiAnimations, &UIAnimations::ogreAnimator,
                    &UIAnimations::halloweenOgreAnimator, &UIAnimations::christmasOgreAnimator);
}

Set GameManager::MonsterWraithAnimator() const {
    return BySeason(uiAnimations, &UIAnimations::wraithAnimator,
                    &UIAnimations::halloweenWraithAnimator,
                    &UIAnimations::christmasWraithAnimator);
}

Set GameManager::MonsterDragonAnimator() const {
    return BySeason(uiAnimations, &UIAnimations::dragonAnimator,
                    &UIAnimations::halloweenDragonAnimator,
                    &UIAnimations::christmasDragonAnimator);
}

}  // namespace zolt
