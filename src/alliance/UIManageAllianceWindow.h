// `UIManageAllianceWindow`: the alliance's management window, for ranks 4 and 5: three buttons,
// each opening one sub-window in the sub-window panel (`uiWindows.allianceManagementWindows`):
// the recruitment status, the applications received and the invitations sent (the last two are
// the one invitations window in its two modes). The sub-window's title is the pressed button's
// own label. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Panel.h"

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
}  // namespace engine::widgets

class UIManageAllianceInvitesWindow;

class UIManageAllianceWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> recruitmentButton;
    engine::Ref<engine::widgets::Button> applicantsButton;
    engine::Ref<engine::widgets::Button> sentInvitesButton;
    engine::Ref<engine::widgets::Grid> grid;
    // The panel that holds the sub-windows, the content they are the children of, and its title.
    engine::Ref<engine::widgets::Panel> subWindowPanel;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::widgets::Label> subWindowTitle;
    engine::Ref<engine::GameObject> statusWindow;
    engine::Ref<engine::GameObject> invitesWindow;  // carries `UIManageAllianceInvitesWindow`

    void SetVisuals();
    // Shows `subWindow` alone in the sub-window panel; the invitations window is loaded in the
    // mode `invites` names. `pressed` gives the title.
    void OpenWindow(engine::GameObject* subWindow, bool invites,
                    const engine::widgets::Button* pressed);
    void OpenSentInvitesWindow();
    void OpenApplicantsWindow();
    void OpenAllianceStatusWindow();

protected:
    void OnEnable() override { SetVisuals(); }
};

}  // namespace zolt
