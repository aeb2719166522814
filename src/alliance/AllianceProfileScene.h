// `AllianceProfileScene`: what the alliance profile adds to the game scene, built by
// `AllianceScene` after the members, gifts, store and help windows it leads to: the profile
// window (`uiWindows.allianceProfile`, `UIAllianceProfile` with its menu of entries), the
// management window (`UIManageAllianceWindow`) and its sub-window panel
// (`uiWindows.allianceManagementWindows`) holding the recruitment choice
// (`UIAllianceRecruitment`, toggles "Open", "Join" and "Closed") and the invitations window
// (`uiScripts.uiAllianceInvites`, with its row template). It fills the invitations window's
// slots (AllianceHooks). Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;

class AllianceProfileScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
