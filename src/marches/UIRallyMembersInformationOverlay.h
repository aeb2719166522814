// `UIRallyMembersInformationOverlay`: the members of a battle's sides, as the report details ask
// for them (`uiScripts.rallyMembersInformationOverlay` on the panel
// `uiWindows.rallyMembersInformation`, shown over the window below): the attacker header and one
// block per attacking member, then for a battle report the defender header and the defending
// members; a fort report lists the attackers alone. The member tables are copied in (their troop
// objects are shared), so the report may go. Hidden, the overlay destroys its entries and scrolls
// back to the top. Main thread only.
#pragma once

#include "comms/RallyMemberReport.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"

namespace zolt {

namespace engine::widgets {
class Panel;
class ScrollView;
class Table;
}  // namespace engine::widgets

class UIRallyMembersInformationOverlay : public engine::Component {
public:
    // The delay before the table is laid out when the language reads right to left.
    static constexpr double kRightToLeftDelay = 0.3;

    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Table> table;
    engine::ObjectTemplate attackerHeader;
    engine::ObjectTemplate defenderHeader;
    engine::ObjectTemplate rallyMemberDetails;  // a `UIRallyMemberTroopDetails` block
    RallyMemberReports attackerMembers;
    RallyMemberReports defenderMembers;
    bool isBattleReport = false;
    // The overlay's panel (`uiWindows.rallyMembersInformation`).
    engine::Ref<engine::widgets::Panel> panel;

    // A battle report's two sides (`BattleReport.AttackerMembers`, `DefenderMembers`).
    void DisplayRallyDetails(const RallyMemberReports& attackers,
                             const RallyMemberReports& defenders);
    // A fort report's attackers (`FortReport.AttackerMembers`).
    void DisplayRallyFortDetails(const RallyMemberReports& attackers);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clear();
    void ListEntries();
    void AddHeader(const engine::ObjectTemplate& header);
    void AddMembers(const RallyMemberReports& members);
    void Show();
    engine::Routine IRepositionTable();
};

}  // namespace zolt
