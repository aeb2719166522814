// `UIRally`: the window of one rally (the hub's `uiScripts.uiRally` on the panel
// `uiWindows.rally`): its target, owner and gathered troops against capacity, a bar counting down
// to its start by the server clock, and fifty numbered slots, one per member in the member
// table's order and the rest empty (a rally of more members shows one slot per member and no
// empty one). A player who may join (not the owner of an offensive rally, not the target of a
// defensive one, not yet a member) sees the first empty slot as the join slot, disabled while the
// rally is full.
//
// While shown the window follows its rally through `GameManager.UpdateRally` and
// `UpdateRallyMember`: a changed rally redraws the lines, a new member takes the first empty slot,
// a member the server reported gone is taken out of the rally here (the pushes leave that to the
// window while it is current) and the slots are rebuilt; a rally that left its table leaves the
// window in the ended display until the player leaves it. Owner, target and member names are shown
// as written. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zolt {

class Rally;
class RallyMember;
class UIRallySlot;

class UIRally : public engine::Component {
public:
    static constexpr int kSlots = 50;

    engine::Ref<engine::widgets::Button> seeOnMapButton;
    engine::Ref<engine::widgets::Label> target;
    engine::Ref<engine::widgets::Label> troops;
    engine::Ref<engine::widgets::Label> rallyOwner;
    engine::Ref<engine::widgets::ProgressBar> rallyProgressBar;
    engine::Ref<engine::widgets::Label> rallyProgressBarLabel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Table> table;
    engine::ObjectTemplate rallySlotPrefab;
    std::shared_ptr<Rally> currentRally;
    DateTime currentTime{};
    std::chrono::milliseconds rallyExpireTime{0};
    std::map<std::uint32_t, engine::Ref<UIRallySlot>> filledRallySlots;
    std::vector<engine::Ref<UIRallySlot>> emptyRallySlots;
    // The window's panel (`uiWindows.rally`).
    engine::Ref<engine::widgets::Panel> panel;

    // Shows the rally of that id from the table of `selectedRally`'s side.
    void OpenRallyDetailsByID(std::uint32_t rallyID, const std::shared_ptr<Rally>& selectedRally);
    void OpenRallyDetails(std::shared_ptr<Rally> rally);
    // The see-on-map button: the map centred on the target.
    void GoToUser();

    // The table laid out again (a slot changed its height).
    void RepositionTable();

    // The rally window of the running game scene, or null.
    static UIRally* Current();
    // Whether the rally window's panel is the current window.
    static bool IsWindowCurrent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Refresh();
    void DisplayRallyDetails();
    void GetRallySlots();
    void AddSlot(int position, std::shared_ptr<RallyMember> member);
    void CheckActionButtonState();
    void CheckForMaxCapacity();
    void UpdateRallyTimer();
    void OnRallyUpdate();
    void OnRallyMemberUpdate(std::uint32_t memberId);
    void CancelRally();
    UIRallySlot* FirstEmptySlot() const;
};

}  // namespace zolt
