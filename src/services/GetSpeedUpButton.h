// `GetSpeedUpButton`: the speed-up step of a running timer. A routine waits until the speed-up
// list (`speedUpItems`) has more than three rows, takes the button "Button" of the fourth row
// (kept in `troopButton`), stops the list's scrolling and hooks the button with the press
// pattern. The step finishes once the queue bar handed over (`TimerSetup`, by the queue step
// named in its `sendTimerState`) is gone: the list scrolls again, the listener goes and the
// overlay hides. A press also lets the list scroll again. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "services/TutorialAction.h"
#include "ui/UIQueueTimer.h"

namespace zolt {

class GetSpeedUpButton : public TutorialAction {
public:
    static constexpr std::string_view kFoundTimer = "Found Timer --------------  ";

    engine::Ref<engine::GameObject> speedUpItems;
    engine::Ref<engine::GameObject> speedUpScroolView;
    engine::Ref<engine::widgets::Button> troopButton;
    engine::Ref<UIQueueTimer> timer;
    bool timerFound = false;

    // The queue bar to follow (null is ignored).
    void TimerSetup(UIQueueTimer* bar);

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void AfterPress() override;

private:
    void SetScrolling(bool on) const;
    engine::Routine WaitForItems(engine::Ref<engine::Fsm> machine);
    bool hadTimer_ = false;
};

}  // namespace zolt
