// `UIMemberManager`: the frame of the alliance members window (`uiWindows.allianceMembersViews`).
// It holds three views under its view holder (the members view, the members stats view and the
// marches' reinforcement view `uiWindows.memberReinforceView`) and shows the one chosen by the
// entry that opened it. Without a chosen view, or once no view (nor the rank privileges window
// opened from it) is shown any more, it goes back one window. Fields are set where the scene is
// built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Panel.h"

namespace zolt {

class UIMemberManager : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> panel;  // the frame's window
    engine::Ref<engine::GameObject> viewHolder;
    engine::Ref<engine::GameObject> membersView;
    engine::Ref<engine::GameObject> membersStatsView;
    engine::Ref<engine::GameObject> reinforceView;
    engine::Ref<engine::GameObject> rankPrivilegesWindow;

    void SetMemberView() { Open(membersView.get()); }
    void SetMemberStatsView() { Open(membersStatsView.get()); }
    void SetReinforceView() { Open(reinforceView.get()); }

    engine::GameObject* chosenView() const { return chosenView_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Open(engine::GameObject* view);
    void DeactivateViews();

    engine::Ref<engine::GameObject> chosenView_;
};

}  // namespace zolt
