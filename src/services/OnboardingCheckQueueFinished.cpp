/*
 * Tracks one queue bar at a time, found on entry or handed over later by the queue panel; both
 * ways go through `TimerSetup`. After that either a click on the free button sends an event or the
 * bar's disappearance finishes the step.
 */
#include "services/OnboardingCheckQueueFinished.h"

#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "services/GetSpeedUpButton.h"
#include "ui/UIQueue.h"

namespace zolt {

void OnboardingCheckQueueFinished::OnEnter() {
    engine::GameObject* bar = progressBarContainer ? progressBarContainer->Find("0") : nullptr;
    timer = bar && !bar->IsPendingDestroy() ? bar->GetComponent<UIQueueTimer>() : nullptr;
    TimerSetup();
    // Takes the place of an earlier step's listener. `machine` is tested before `this` is used,
    // because the call can come after the tutorial is gone.
    UIQueue::OnChildAdd = [this, machine = Machine()](UIQueueTimer& added) {
        if (!machine) return;
        timer = &added;
        TimerSetup();
    };
}

void OnboardingCheckQueueFinished::TimerSetup() {
    if (!timer) return;
    engine::Log::Info("{}", GetSpeedUpButton::kFoundTimer);
    // Set before the button is looked up, so the bar counts as found even when it lacks one.
    timerFound = true;
    engine::widgets::Button* button = type == QueueType::SpeedUp ? timer->freeSpeedUpButton.get()
                                                                 : timer->freeVideoAdButton.get();
    if (!button) return Missing("free button on the queue bar");
    HookClick(*button, button->onClick, [this, machine = Machine()] {
        if (machine) FreeButtonClicked();
    });
}

void OnboardingCheckQueueFinished::FreeButtonClicked() {
    if (!timerFound) return;
    HideStep();
    if (sendTimer) {
        if (auto* speedUp = dynamic_cast<GetSpeedUpButton*>(fsm().FirstActionOf(sendTimerState)))
            speedUp->TimerSetup(timer.get());
        else
            engine::Log::Warning("Tutorial '{}': the state '{}' starts with no speed-up step",
                                 fsm().gameObject().name(), sendTimerState);
    }
    SendEvent(timerButtonPressed);
    // From here a second click does nothing, and the bar's disappearance no longer finishes this
    // step.
    timerFound = false;
}

void OnboardingCheckQueueFinished::OnUpdate() {
    if (!timerFound || !IsGone(timer)) return;
    Finish();
    HideStep();
}

void OnboardingCheckQueueFinished::HideStep() const {
    if (StepToDeactivate) StepToDeactivate->SetActive(false);
}

}  // namespace zolt
