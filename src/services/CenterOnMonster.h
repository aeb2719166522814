// `CenterOnMonster`: finds the onboarding's monster on the 2D map: the tile at
// `Game.ClosestLowLevelMonsterPosition` becomes `Game.ClosestLowLevelMonster`; a level-1 monster
// there is centred on and `CenterFinished` sent, anything else sends `GoToStep20`. Finishes.
// Main thread only.
#pragma once

#include "services/TutorialAction.h"

#include <string>

namespace zolt {

class CenterOnMonster : public TutorialAction {
public:
    std::string CenterFinished;
    std::string GoToStep20;

protected:
    void OnEnter() override;
};

}  // namespace zolt
