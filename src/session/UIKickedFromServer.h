// `UIKickedFromServer`: a kick panel with an inner panel `actualPanel`. Main thread only.
// - `ShowKickPanel(isKick)` shows the panel; a kick shows the inner panel at once, otherwise a
//   once-a-second check (first after 0.001 s) keeps it hidden for up to ten checks while the hub
//   initialises, closes the panel once the game is initialised, and shows the inner panel else.
// - `TryAgain` (its button) with internet hides the panel and asks the hub to initialise the
//   game again; without, it shows the no-internet toast.
// - Hiding the panel clears the hub's kicked-panel flag.
// The hub's flags are read through `HubFlags`, which the hub fills; unset, they read false. Nothing
// in the client shows this panel yet.
#pragma once

#include "engine/Component.h"

#include <functional>

namespace zolt {

class UIKickedFromServer : public engine::Component {
public:
    static constexpr int kMaxInitialisingChecks = 9;

    // `GameManager.isInitialising`, `GameManager.isGameInit` and clearing `isKickedActive`.
    struct HubFlags {
        std::function<bool()> isInitialising;
        std::function<bool()> isGameInit;
        std::function<void()> clearKickedActive;
    };
    static void SetHubFlags(HubFlags flags);

    engine::GameObject* actualPanel = nullptr;
    int timerTimeOut = 0;

    void ShowKickPanel(bool isKick);
    void UpdateTimer();
    void TryAgain();
    bool IsChecking() const;

protected:
    void OnDisable() override;
};

}  // namespace zolt
