// `LocateChild`: points at the entry of a scrolling list that the active quest guide needs, and
// scrolls the list to it. On entry it hides the arrow, takes the scroll view on `parent` and, by
// the guide shown:
// - build: the sub-list "Urban" or "Rural" under `parent` (by the guide's building) is
//   `directParent`; the target is its first entry whose name, upper-cased with spaces as "_",
//   contains the guide's building name, else its first entry;
// - train: `directParent` is the child "Troop Listing" of `parent`; a routine waits until it has
//   the row named `troopName` ("Troop Tier: <tier> Type: <type>", as the barracks names its rows);
// - research (`SetForResearch`): `directParent` is the child of `parent` named by the research's
//   category; the target is the first entry showing the guide's research, else the first entry.
// The target (`child`) has its button hooked with the press pattern, and `scrollOffset` is how
// far the list must scroll for it. Each frame after that the list turns down by a wheel step of
// 3 a second until its vertical clip offset is below -`scrollOffset`; then the step finishes, and
// the arrow and the blockers are placed on the entry. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/ScrollView.h"
#include "services/TutorialPointer.h"

#include <string>

namespace zolt {

class UIQuestGuide;

class LocateChild : public TutorialPointer {
public:
    static constexpr float kWheelPerSecond = 3;
    // The units one wheel notch moves the list.
    static constexpr float kWheelStep = 100;

    engine::Ref<engine::widgets::ScrollView> scrollView;
    float scrollOffset = 0;
    engine::Ref<engine::GameObject> directParent;
    std::string troopName;

protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void SetForBuilding(const UIQuestGuide& guide);
    void SetForTroop(const UIQuestGuide& guide);
    void SetForResearch(const UIQuestGuide& guide);
    // The target taken: its button hooked.
    void Target(engine::GameObject& entry);
    engine::Routine WaitForRow(engine::Ref<engine::Fsm> machine);
};

}  // namespace zolt
