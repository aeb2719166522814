// `UIMembersStats`: the members stats view of the alliance members window: every member of the
// player's alliance ranked by power under one header, the player's own row green. Shown, it asks
// for the members (`GameManager.GetAllianceMembers`) and follows
// `GameManager.UpdateAllianceMembers`; each list replaces the rows. Hidden, it lets go and
// empties the list. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <vector>

namespace zolt {

class AllianceMember;

class UIMembersStats : public engine::Component {
public:
    engine::ObjectTemplate rowTemplate;     // a member row
    engine::ObjectTemplate headerTemplate;  // the header
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Label> viewTitle;

    void UpdateDisplay(const std::vector<AllianceMember>& list);
    engine::GameObject* AddRow(const engine::ObjectTemplate& rowTemplate);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
