/*
 * Runs a repeating step that picks an event from the game's list and shows the time to its start
 * or finish. `CheckEvents` starts the step; `UpdateTimer` picks the event afresh each time, so a
 * changed list shows at the next step.
 */
#include "quests/UIGameEventMainScreenButton.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "ui/ScriptLocalization.h"

#include <chrono>
#include <string>
#include <string_view>

namespace zolt {

namespace {

constexpr std::string_view kTimer = "UpdateTimer";

// Keeps fractions of a second, as the target duration is a float.
float Seconds(TimeSpan span) {
    return std::chrono::duration<float>(span).count();
}

}  // namespace

void UIGameEventMainScreenButton::OnDisable() {
    CancelInvoke(kTimer);
}

void UIGameEventMainScreenButton::ShowStatus(bool shown) {
    if (eventStatus) eventStatus->SetActive(shown);
}

void UIGameEventMainScreenButton::CheckEvents() {
    if (Game::Instance().GameEvents.empty()) {
        ShowStatus(false);
        return;
    }
    // Cancelled first so that repeated calls leave one timer running, not several.
    CancelInvoke(kTimer);
    // The first step comes after 0.001 seconds, the following ones a second apart.
    InvokeRepeating(
        std::string(kTimer), [this] { UpdateTimer(); }, 0.001, 1);
}

void UIGameEventMainScreenButton::UpdateTimer() {
    currentTime = Utils::ServerNow();
    // Shown up front; the branches below that find no event or a finished one hide it again.
    ShowStatus(true);
    timerTime = TimeSpan::zero();
    const auto& events = Game::Instance().GameEvents;
    eventToShow = nullptr;
    // List order decides, not the latest start: of two started events the earlier entry wins.
    for (const auto& event : events)
        if (event && event->StartDate < currentTime) {
            eventToShow = event;
            break;
        }
    // Nothing has started yet, so the first non-null entry is taken, even if a later one starts
    // sooner.
    if (!eventToShow)
        for (const auto& event : events)
            if (event) {
                eventToShow = event;
                break;
            }
    if (!eventToShow) {
        CancelInvoke(kTimer);
        ShowStatus(false);
        return;
    }

    const bool seasonal = eventToShow->SpecialEventType != SpecialEventType::None;
    for (engine::GameObject* normal :
         {normalEventIcon.get(), normalEventBackground.get(), normalEventTimerBackground.get()})
        if (normal) normal->SetActive(!seasonal);
    if (halloweenEventIcon) halloweenEventIcon->SetActive(seasonal);

    // An event starting exactly now is not "started" in the search above, yet if picked it counts
    // down to its finish here.
    if (eventToShow->StartDate > currentTime) {
        if (statusLabel) statusLabel->SetText(ScriptLocalization::StartsIn() + ":");
        timerTime = eventToShow->StartDate - currentTime;
    } else {
        if (statusLabel) statusLabel->SetText(ScriptLocalization::EndsIn() + ":");
        timerTime = expireTime = eventToShow->FinishDate - currentTime;
        // At or past the finish the timer is cancelled before the points are reset, so the reset
        // is not repeated every second.
        if (timerTime <= TimeSpan::zero()) {
            if (timerLabel) timerLabel->SetText("00:00:00");
            ShowStatus(false);
            CancelInvoke(kTimer);
            eventToShow->ResetPoints();
            return;
        }
    }
    if (timerLabel) timerLabel->SetText(Utils::FormatTime(Seconds(timerTime)));
}

}  // namespace zolt
