// `ButtonCollectQuest`: waits for the collect button of the first completed quest on the quests
// page. Each frame while the state is active and this visit has no button yet, it looks: with
// more than one child under `questsParent`, the first child's quest group, that group's first
// row and the row's first button (kept in `but`), which it hooks; the click, taken at once,
// clears the window stack when `showCleanOnCollectQuest` is set, sends `buttonPressed`, hides the
// overlay and removes the listener. Missing parts are logged (at most once a second) and looked
// for again next frame. Never finishes. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"

namespace zolt {

class ButtonCollectQuest : public TutorialAction {
public:
    engine::Ref<engine::GameObject> questsParent;
    engine::Ref<engine::widgets::Button> but;
    bool showCleanOnCollectQuest = true;

protected:
    void OnEnter() override { hooked_ = false; }
    void OnUpdate() override;

private:
    bool hooked_ = false;
};

}  // namespace zolt
