/*
 * Turns clicks on controls into events of the tutorial graph and keeps the action's listeners and
 * its current waiting routine. `HookPress` registers through `HookClick`; a click then starts
 * `PressRoutine`, which ends in `AfterPress`, by default emptying the listener list. Press
 * routines are not remembered, whereas the one given to `StartWaiting` is kept with its host so
 * that the next call can stop it. Both kinds run on the hub while its object is active in the
 * hierarchy, otherwise on the machine.
 */
#include "services/TutorialAction.h"

#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "services/UIOnboardingHolder.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

#include <utility>

namespace zolt {

void TutorialAction::HookPress(engine::widgets::Button& button, std::string event) {
    HookPress(button, button.onClick, std::move(event));
}

void TutorialAction::HookPress(engine::Component& owner, engine::widgets::Callbacks<>& clicks,
                               std::string event) {
    // The fallback is taken when the listener is hooked, so a later change of `buttonPressed` does
    // not reach it.
    if (event.empty()) event = buttonPressed;
    // The action lives as long as its graph, so the captured machine reference guards `this`: once
    // it is null, no member may be touched.
    HookClick(owner, clicks, [this, machine = Machine(), event] {
        if (!machine) return;
        StartWaitingPress(machine, event);
    });
}

// `machine` must not be null, since it is the fallback host; the click listener tests it just
// before. The host pointer is read before `machine` is moved into the routine.
void TutorialAction::StartWaitingPress(engine::Ref<engine::Fsm> machine, std::string event) {
    GameManager* hub = GameManager::Instance();
    engine::Component* host = hub && hub->gameObject().activeInHierarchy()
                                  ? static_cast<engine::Component*>(hub)
                                  : machine.get();
    host->StartRoutine(PressRoutine(std::move(machine), std::move(event)));
}

void TutorialAction::HookClick(engine::Component& owner, engine::widgets::Callbacks<>& clicks,
                               std::function<void()> onClick) {
    // `clicks` is a bare pointer into `owner`, so `owner` must be the component that holds that
    // list. Its reference is stored beside it to tell later whether the pointer still holds.
    listeners_.push_back(
        {engine::Ref<engine::Component>(&owner), &clicks, clicks.Add(std::move(onClick))});
}

void TutorialAction::RemoveListeners() {
    // A listener whose owner is destroyed is dropped without touching `clicks`, which went with
    // it. The list ends empty, so a second call does nothing.
    for (const Listener& listener : listeners_)
        if (listener.owner) listener.clicks->Remove(listener.id);
    listeners_.clear();
}

engine::Routine TutorialAction::PressRoutine(engine::Ref<engine::Fsm> machine, std::string event) {
    co_await engine::EndOfFrame();
    // The graph, and this action with it, may have gone during the wait. The test reads the
    // routine's own copy of the reference, so it comes before any use of a member, here and after
    // the second wait.
    if (!machine) co_return;
    SendEvent(event);
    HideOverlay();
    co_await engine::EndOfFrame();
    if (!machine) co_return;
    AfterPress();
}

void TutorialAction::HideOverlay() const {
    if (deactivateStateOnPress) deactivateStateOnPress->SetActive(false);
}

void TutorialAction::StartWaiting(engine::Routine routine) {
    // The stop goes to the host that started the routine, which may differ from the one chosen
    // below if the hub came or went in between. A destroyed host reads as null and is skipped.
    if (waitingOn_) waitingOn_->StopRoutine(waiting_);
    GameManager* hub = GameManager::Instance();
    engine::Component* host = hub && hub->gameObject().activeInHierarchy()
                                  ? static_cast<engine::Component*>(hub)
                                  : static_cast<engine::Component*>(&fsm());
    waitingOn_ = host;
    waiting_ = host->StartRoutine(std::move(routine));
}

void TutorialAction::LogEverySecond(std::string_view text, bool error) {
    const double now = engine::App::Current().clock().time();
    // The same text at 10.0 and 10.5 seconds gives one line, and at 11.0 it is written again. A
    // different text is written at once and starts a new second.
    if (text == lastLogText_ && now - lastLogTime_ < 1) return;
    lastLogTime_ = now;
    lastLogText_ = text;
    if (error)
        engine::Log::Error("{}", text);
    else
        engine::Log::Warning("{}", text);
}

void TutorialAction::Missing(std::string_view what) const {
    engine::Log::Warning("Tutorial '{}', state '{}': no {}; the step waits for the skip",
                         fsm().gameObject().name(), state().name(), what);
}

bool TutorialAction::IsGone(const engine::Ref<UIQueueTimer>& bar) {
    return !bar || bar->IsPendingDestroy() || bar->gameObject().IsPendingDestroy();
}

// Gives null when the hub, its scripts or the holder is missing, so callers must test the result.
UIOnboardingHolder* TutorialAction::Holder() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiOnboardingHolder.get() : nullptr;
}

}  // namespace zolt
