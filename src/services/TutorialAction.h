// `TutorialAction`: the base of the tutorial graphs' actions that know the game. It holds what
// every press step has (`deactivateStateOnPress`, the step's overlay, hidden when the press is
// taken; `buttonPressed`, the event sent) and the press pattern: a click listener on the target
// whose click starts a routine that waits to the end of the frame, sends the event, hides the
// overlay, waits to the end of the next frame and removes the step's listeners. The event comes
// one frame late so that the control's own action (a window opening, a request starting) takes
// effect before the graph moves on.
//
// Waiting routines run on the hub's object (`GameManager`), so they go on after the state was left
// and stop with the hub; a routine started by an earlier visit of the state is stopped when the
// state is entered again. Lines a waiting action repeats each frame are written at most once a
// second (`LogEverySecond`). Main thread only; the action lives as long as its graph.
#pragma once

#include "engine/Fsm.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Callbacks.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
}
class UIOnboardingHolder;
class UIQueueTimer;
class UIQuestGuide;

class TutorialAction : public engine::FsmAction {
public:
    engine::Ref<engine::GameObject> deactivateStateOnPress;
    std::string buttonPressed;

protected:
    // The press pattern on a button's clicks (or any control's click list owned by `owner`),
    // sending `event` (the step's `buttonPressed` when empty).
    void HookPress(engine::widgets::Button& button, std::string event = {});
    void HookPress(engine::Component& owner, engine::widgets::Callbacks<>& clicks,
                   std::string event = {});
    // A listener that runs `onClick` at once; removed with the others by `RemoveListeners`.
    void HookClick(engine::Component& owner, engine::widgets::Callbacks<>& clicks,
                   std::function<void()> onClick);
    void RemoveListeners();
    // The press routine's last step (after the event): the listeners removed. Actions that undo
    // more after a press extend it.
    virtual void AfterPress() { RemoveListeners(); }
    void HideOverlay() const;

    // Starts a waiting routine on the hub's object (the machine's own without a hub), stopping
    // the one this action started before.
    void StartWaiting(engine::Routine routine);
    engine::Ref<engine::Fsm> Machine() const { return engine::Ref<engine::Fsm>(&fsm()); }

    // A warning (or error) that this action writes at most once a second while it repeats.
    void LogEverySecond(std::string_view text, bool error = false);
    // A line for a scene object the step needs and does not find: the step stops there, without
    // an event, and the tutorial waits for the skip.
    void Missing(std::string_view what) const;

    static UIOnboardingHolder* Holder();
    // A queue bar destroyed, or on its way out at the end of the frame (its timer ended).
    static bool IsGone(const engine::Ref<UIQueueTimer>& bar);

private:
    struct Listener {
        engine::Ref<engine::Component> owner;
        engine::widgets::Callbacks<>* clicks = nullptr;
        engine::widgets::CallbackId id = 0;
    };
    void StartWaitingPress(engine::Ref<engine::Fsm> machine, std::string event);
    engine::Routine PressRoutine(engine::Ref<engine::Fsm> machine, std::string event);

    std::vector<Listener> listeners_;
    engine::Ref<engine::Component> waitingOn_;
    engine::RoutineHandle waiting_;
    double lastLogTime_ = -1e9;
    std::string lastLogText_;
};

}  // namespace zolt
