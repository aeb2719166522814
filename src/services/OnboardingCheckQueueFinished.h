// `OnboardingCheckQueueFinished`: follows the tutorial's queue bar. On entry the bar is the child
// "0" of `progressBarContainer` (if any), and the step becomes the queue panel's listener for new
// bars (`UIQueue::OnChildAdd`: while a tutorial runs the panel names each new bar "0" and hands
// it over); the listener stays after the step ends. A bar known (`timer`) sets `timerFound` and
// gets a click listener on its free speed-up button (`type` SpeedUp) or its watch-a-video button
// (VideoAdd). The click, while `timerFound`: hides `StepToDeactivate`, hands the bar to the first
// action of the state named `sendTimerState` when `sendTimer` is set (a `GetSpeedUpButton`),
// sends `timerButtonPressed` and clears `timerFound`. Each frame, once the bar found is gone, the
// step finishes and hides `StepToDeactivate`. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/QueueType.h"
#include "services/TutorialAction.h"
#include "ui/UIQueueTimer.h"

#include <string>

namespace zolt {

class OnboardingCheckQueueFinished : public TutorialAction {
public:
    QueueType type = QueueType::SpeedUp;
    engine::Ref<engine::GameObject> progressBarContainer;
    engine::Ref<engine::GameObject> StepToDeactivate;
    std::string timerButtonPressed;
    bool sendTimer = false;
    std::string sendTimerState;
    engine::Ref<UIQueueTimer> timer;
    bool timerFound = false;

    void TimerSetup();

protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void FreeButtonClicked();
    void HideStep() const;
};

}  // namespace zolt
