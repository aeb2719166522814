// `MembersScene`: what the alliance's member windows add to the game scene, built by
// `AllianceScene`: the member rows (`UIMemberStatsItem`: the rank header, the member row, the
// member row with its last-seen label and the stats row; the marches' reinforce view lists its
// members in the first two, through MarchHooks), the members window
// (`uiWindows.allianceMembersViews`: the frame `UIMemberManager` with the members view, the stats
// view and the reinforce view `uiWindows.memberReinforceView` moved under it), the rank
// privileges window (`uiWindows.allianceRankPrivileges`), the member modal
// (`uiModals.manageAllianceMemberModal`) and the change-rank modal
// (`uiModals.changeAllianceUserRankModal`). It fills the kick's slot
// (`AllianceHooks::RemoveUserFromView`). Main thread only.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}
class GameManager;

class MembersScene {
public:
    // The member rows for every list that shows them; before any window is built.
    static void InstallMemberRows();
    // A stats row (no button) under `parent`, as the members stats view lists; the rankings' rows
    // too.
    static engine::GameObject* StatsRow(engine::GameObject& parent);
    static void Build(GameManager& hub);
};

}  // namespace zolt
