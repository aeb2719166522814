// `UIHelpRequestsView`: the alliance help window. While it is enabled it lists the player's own
// open requests, then the other members' (`Game.UserHelpRequests`, `Game.getHelpRequests`), one
// `UIHelpRequest` row each from `helpRequestTemplate` under `grid` (sorted by row name, so the
// player's own stay first), rebuilt on `GameManager.UpdateHelpRequestsView`, and shows the
// alliance points earned by helping today against `alliancePointsLimit`, redrawn on
// `GameManager.UpdateAlliancePoints`. `NoUsersToHelpContainer` shows while no member waits for
// help. When disabled it unsubscribes and destroys its rows.
//
// A rebuild (`UpdateView`) waits for the end of the frame before it adds the rows; a later
// rebuild takes the place of one still waiting, so the rows are never listed twice. Points above
// the limit leave the display as it was; a limit of 0 shows an empty bar. Main thread only; the
// widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
class ProgressBar;
class ScrollView;
}  // namespace engine::widgets

class UIHelpRequestsView : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    SceneTemplate helpRequestTemplate;  // a copy carries a UIHelpRequest
    engine::Ref<engine::GameObject> NoUsersToHelpContainer;
    engine::Ref<engine::widgets::Label> alliancePointsLabel;
    engine::Ref<engine::widgets::ProgressBar> alliancePointsBar;
    std::int32_t alliancePointsLimit = 10000;

    // Rebuilds the rows, while the window is active.
    void UpdateView();
    // Draws the points earned by helping.
    void UpdateAlliancePoints();
    void OnRefreshAlliancePoints() { UpdateAlliancePoints(); }
    // Helps every member at once: the members' list is sent and emptied before the reply.
    void HelpAllUsers();
    // Destroys every row.
    void ClearList();
    void ShowNoUsersToHelp(bool shown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IUpdateView();

    engine::RoutineHandle rebuild_;
};

}  // namespace zolt
