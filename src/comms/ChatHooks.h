// What the chat's hub operations call of the subsystems after them, in slots that they fill when
// the game scene is built. Main thread only. An empty slot does nothing.
#pragma once

#include "services/AppsFlyerEvent.h"

#include <functional>

namespace zolt {

class ChatHooks {
public:
    // `AppsFlyerManager.TrackEvent(action)` (services): one game action counted toward the
    // value-player score (a sent message counts `sendChatMessage`).
    static inline std::function<void(AppsFlyerEvent::EventName action)> TrackEvent;

    // Empties every slot (tests).
    static void Reset() { TrackEvent = nullptr; }
};

}  // namespace zolt
