// What the chat's hub operations call of the subsystems after them, in slots that they fill when
// the game scene is built. Main thread only. An empty slot does nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace zolt {

class ChatHooks {
public:
    // The value-player action of a sent message (`AppsFlyerEvent.EventName` sendChatMessage).
    static constexpr std::int32_t kSendChatMessage = 13;

    // `AppsFlyerManager.TrackEvent(action)` (services): one game action counted toward the
    // value-player score.
    static inline std::function<void(std::int32_t action)> TrackEvent;

    // Empties every slot (tests).
    static void Reset() { TrackEvent = nullptr; }
};

}  // namespace zolt
