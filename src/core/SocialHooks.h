// What the hub's quest, march and social-list operations (the login data's steps and the
// operations the pushes share with them) call of the interface and of the subsystems after it,
// in slots that they fill when the game scene is built, so those operations build, run and are
// tested before them. Main thread only. An empty slot does nothing, or answers the value its
// comment names.
#pragma once

#include <functional>
#include <memory>

namespace zolt {

namespace engine {
class Json;
}

class QueueTimer;

class SocialHooks {
public:
    // --- the interface
    // `UIQueue.DisplayTimer`: a new bar for the timer in the city's timer queue.
    static inline std::function<void(const std::shared_ptr<QueueTimer>& timer)> DisplayTimer;
    // The tick on the quests button of the main screen, shown or hidden.
    static inline std::function<void(bool show)> ShowQuestsButtonTick;
    // `uiComponents.incomingMarchButton`, shown or hidden.
    static inline std::function<void(bool show)> ShowIncomingMarchButton;
    // `uiComponents.collectGoldButton` shown, then `UICollectGoldButton.UpdateCollectGoldTimer`:
    // its countdown restarted from `GameManager.fbGoldReceived` (never empty when called).
    static inline std::function<void()> ShowCollectGoldButton;
    static inline std::function<void()> UpdateCollectGoldTimer;
    // `UISecretGift.Set`: the secret-gift widget set up from its object.
    static inline std::function<void(const engine::Json& secretGift)> SetSecretGift;
    // The VIP quests entry of the recommended-quests panel stops taking touches.
    static inline std::function<void()> DisableVipQuestsEntry;
    // The sprite "rally_on_notification" on the hall of war's city tile, shown or hidden.
    static inline std::function<void(bool show)> ShowRallyIndicator;

    // Empties every slot (tests).
    static void Reset() {
        DisplayTimer = nullptr;
        ShowQuestsButtonTick = nullptr;
        ShowIncomingMarchButton = nullptr;
        ShowCollectGoldButton = nullptr;
        UpdateCollectGoldTimer = nullptr;
        SetSecretGift = nullptr;
        DisableVipQuestsEntry = nullptr;
        ShowRallyIndicator = nullptr;
    }
};

}  // namespace zolt
