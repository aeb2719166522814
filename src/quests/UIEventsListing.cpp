/*
 * Sets up the event buttons from the game's event list and keeps their countdowns current.
 * Enabling the list decides which buttons work and where the alliance button leads, then starts a
 * repeating call of `UpdateTimers`; disabling cancels it. Start and stop find the call by one
 * shared name, `kTimer`. Each tick reads the event list afresh, while the buttons' state is set
 * only on enabling.
 */
#include "quests/UIEventsListing.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "quests/GameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

namespace zolt {

namespace {

using Kind = GameEvent::EventType;
constexpr std::string_view kTimer = "UpdateTimers";

// Presence in the list is enough: the event's dates aren't looked at, and null entries are passed
// over.
bool Holds(Kind kind) {
    const auto& events = Game::Instance().GameEvents;
    return std::any_of(events.begin(), events.end(),
                       [kind](const auto& event) { return event && event->GameEventType == kind; });
}

void Enable(engine::widgets::Button* button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

}  // namespace

void UIEventsListing::OnEnable() {
    Enable(userEventButton.get(), Holds(Kind::UserEvent));
    GameManager* hub = GameManager::Instance();
    UIWindows* windows = hub ? hub->uiWindows : nullptr;
    auto* opener =
        allianceEventButton ? allianceEventButton->GetComponent<UIWindowButton>() : nullptr;
    // Both branches write the opener's window, so a player who has joined or left an alliance gets
    // the right target at the next enabling.
    const auto& user = Game::Instance().User;
    if (user && user->IsInAlliance()) {
        Enable(allianceEventButton.get(), Holds(Kind::AllianceEvent));
        if (opener && windows) opener->window = windows->eventWindow;
    } else if (opener && windows) {
        opener->window = windows->joinAlliance;
    }
    Enable(kvkEventButton.get(), Holds(Kind::KVKEvent));
    // Cancelling first keeps a call still pending under this name from running beside the new one.
    // The first tick comes after a millisecond, so the labels fill almost at once, and the rest
    // follow each second.
    CancelInvoke(kTimer);
    InvokeRepeating(
        std::string(kTimer), [this] { UpdateTimers(); }, 0.001, 1);
}

void UIEventsListing::OnDisable() {
    CancelInvoke(kTimer);
}

void UIEventsListing::UpdateTimers() {
    // Every label is blanked first, so a kind with no current or coming event shows no stale time.
    for (auto* label : {userEventTimeLeftLabel.get(), allianceEventTimeLeftLabel.get(),
                        kvkEventTimeLeftLabel.get()})
        if (label) label->SetText("");
    currentTime = Utils::ServerNow();
    for (const auto& event : Game::Instance().GameEvents) {
        if (!event || event->FinishDate < currentTime) continue;
        std::string text;
        TimeSpan span;
        // At 12:00, an event starting at 12:05 shows the start text with 300 seconds left; one
        // that began at 11:00 and finishes at 12:30 shows the end text with 1800.
        if (event->StartDate > currentTime) {
            text = ScriptLocalization::StartsIn();
            span = event->StartDate - currentTime;
        } else {
            text = ScriptLocalization::EndsIn();
            span = event->FinishDate - currentTime;
            if (span <= TimeSpan::zero()) {
                CancelInvoke(kTimer);
                event->ResetPoints();
                UIWindow::ShowClean(nullptr, true);
                return;
            }
        }
        engine::widgets::Label* label =
            event->GameEventType == Kind::UserEvent       ? userEventTimeLeftLabel.get()
            : event->GameEventType == Kind::AllianceEvent ? allianceEventTimeLeftLabel.get()
            : event->GameEventType == Kind::KVKEvent      ? kvkEventTimeLeftLabel.get()
                                                          : nullptr;
        if (label)
            label->SetText(text + " " +
                           Utils::FormatTime(std::chrono::duration<float>(span).count()));
    }
}

}  // namespace zolt
