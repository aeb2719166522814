// `UIGameEventAllianceMembers`: the window of every alliance member's points in the alliance
// event, from the list the event window's last members reply stored (`Game.AllianceEventMembers`;
// empty before any reply). It sends nothing itself. Shown, it lists the rows anew; hidden, it
// destroys them. Fields are set where the window is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

class UIGameEventAllianceMembers : public engine::Component {
public:
    engine::ObjectTemplate rowTemplate;  // a `UIGameEventAllianceMemberDisplay`
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;

    void DisplayAllianceEventMembers();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
