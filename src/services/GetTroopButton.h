// `GetTroopButton`: waits until the troop list (`troopListing`) has a row, takes the button of its
// first row (kept in `troopButton`), switches off that row's drag-to-scroll so the tap is not
// taken for a drag, hooks it with the press pattern and finishes. A row that the list rebuilds
// away before the press is replaced by the new first row while the step is active. Main thread
// only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

namespace zolt {

class GetTroopButton : public TutorialAction {
public:
    engine::Ref<engine::GameObject> troopListing;
    engine::Ref<engine::widgets::Button> troopButton;

protected:
    void OnEnter() override;
    void AfterPress() override;

private:
    engine::Routine WaitForRow(engine::Ref<engine::Fsm> machine);
    bool pressed_ = false;
};

}  // namespace zolt
