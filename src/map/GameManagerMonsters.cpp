// The hub's choice of the monsters' animation sets by the running seasonal event.
#include "core/GameManager.h"
#include "map/UIAnimations.h"

namespace zolt {

namespace {

using Set = UIAnimations::Set;

}  // namespace

// Hands `BySeason` the hub's animations and three member pointers: the plain set, the Halloween
// one and the Christmas one. The choice is made anew on each call, nothing is stored here.
Set GameManager::MonsterOgreAnimator() const {
    return UIAnimations::BySeason(uiAnimations, &UIAnimations::ogreAnimator,
                                  &UIAnimations::halloweenOgreAnimator,
                                  &UIAnimations::christmasOgreAnimator);
}

// Same argument order as for the ogre; swapping two would show one season's wraith in another.
Set GameManager::MonsterWraithAnimator() const {
    return UIAnimations::BySeason(uiAnimations, &UIAnimations::wraithAnimator,
                                  &UIAnimations::halloweenWraithAnimator,
                                  &UIAnimations::christmasWraithAnimator);
}

Set GameManager::MonsterDragonAnimator() const {
    return UIAnimations::BySeason(uiAnimations, &UIAnimations::dragonAnimator,
                                  &UIAnimations::halloweenDragonAnimator,
                                  &UIAnimations::christmasDragonAnimator);
}

}  // namespace zolt
