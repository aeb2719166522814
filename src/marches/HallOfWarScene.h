// `HallOfWarScene`: the rally lists' part of the game scene, built by the marches' part after the
// city: the Hall of War's panel of the building details window (`uiScripts.uiHallOfWarWindow`)
// with its war and defense tabs, their counters and lists, and the rally members overlay on a
// window panel of its own (`uiWindows.rallyMembersInformation`,
// `uiScripts.rallyMembersInformationOverlay`) with its header and block templates. Main thread
// only.
#pragma once

namespace zolt {

class GameManager;

class HallOfWarScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
