// `UIMembersView`: the members view of the alliance members window: the player's alliance grouped
// under one header per rank (rank 5 first), strongest member first inside a rank, each row with a
// manage button; managers (ranks 4 and 5) see how many days ago each member was last online.
// Shown, it asks for the members (`GameManager.GetAllianceMembers`) and follows
// `GameManager.UpdateAllianceMembers`: every list replaces the rows, one frame later. A header's
// button opens the rank privileges window. `RemoveUserFromView` dims a kicked member's row until
// the next list. Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zolt {

class AllianceMember;
class UIMemberStatsItem;

class UIMembersView : public engine::Component {
public:
    engine::ObjectTemplate memberTemplate;              // a member row, for viewers of ranks 1 to 3
    engine::ObjectTemplate lastSeenTemplate;            // a member row with its last-seen label
    engine::ObjectTemplate headerTemplate;              // a rank header
    engine::Color highlightColor{0.4f, 0.8f, 0.4f, 1};  // the player's own row
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Label> viewTitle;

    std::map<std::int32_t, engine::Ref<UIMemberStatsItem>> memberListDictionary;  // by user id

    // The handler of `GameManager.UpdateAllianceMembers`: the list rebuilt at the frame's end.
    void UpdateDisplay(const std::vector<AllianceMember>& list);
    void CleanView();
    // A row from the template, the last child of the grid, its sides held to the scroll view.
    engine::GameObject* AddRow(const engine::ObjectTemplate& rowTemplate);
    // The last-seen text of a number of days; the term's own bold markup kept.
    static std::string FormatLastSeen(std::int32_t days);
    // The rank privileges window on `rank`, over the members window.
    void ShowRankDescription(std::int32_t rank);
    void RemoveUserFromView(std::int32_t userId);

    // "Rank 4 - " + the rank's name: the header of a rank; a rank outside 1 to 5 has no name
    // (logged).
    static std::string RankHeader(std::uint32_t rank);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IUpdateDisplay(std::vector<AllianceMember> list);
    engine::Routine IShowRankDescription();

    engine::RoutineHandle display_{};
};

}  // namespace zolt
