// `AllianceEntryScene`: what the alliance entry adds to the game scene, built by `AllianceScene`:
// the join-alliance window (`uiWindows.joinAlliance`) with its two tabs, the join list
// (`uiWindows.joinAllianceTab`: `UIJoinAllianceTab` with its search box `UISearchAlliance` and
// rows `UIJoinAllianceItem`) and the create form (`UICreateAlliance` with its blocking overlay).
// Main thread only.
#pragma once

namespace zolt {

class GameManager;

class AllianceEntryScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
