// `UIMemberReinforceView`: the player's alliance members to reinforce, grouped under one header
// per rank (strongest rank first, strongest member first inside it), each with a send button that
// opens the reinforce-status modal on the member's castle. The player's own row is highlighted
// and has no button. Shown, it asks for the members (`GameManager.GetAllianceMembers`) and
// follows `GameManager.UpdateAllianceMembers`; hidden, it lets go and empties the list. The rows
// are the alliance's member rows (MarchHooks: `MakeMemberStatsRow`, `SetMemberStatsItem`). Fields
// are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "marches/MarchHooks.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zolt {

class AllianceMember;

class UIMemberReinforceView : public engine::Component {
public:
    engine::ObjectTemplate rowPrefab;     // one member row
    engine::ObjectTemplate headerPrefab;  // one rank header
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Color highlightColor{0.4f, 0.8f, 0.4f, 1};
    engine::Ref<engine::widgets::Label> viewTitle;

    // One shown member row: its object and what the view set on it.
    struct Row {
        engine::Ref<engine::GameObject> object;
        MarchHooks::MemberStatsRow widgets;
    };
    std::map<std::int32_t, Row> memberListDictionary;  // by user id

    // The handler of `GameManager.UpdateAllianceMembers`: the list rebuilt at the frame's end.
    void UpdateDisplay(const std::vector<AllianceMember>& list);
    // The reinforce-status modal on the member's castle.
    void ReinforceMember(const AllianceMember& member);
    // The member's row dimmed and its button off.
    void RemoveUserFromView(std::int32_t userId);
    // A row from the template, the last child of the grid, its sides held to the scroll view.
    engine::GameObject* AddRow(const engine::ObjectTemplate& prefab);
    void CleanView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IUpdateDisplay(std::vector<AllianceMember> list);

    engine::RoutineHandle display_{};
};

}  // namespace zolt
