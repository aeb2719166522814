// What the city's timer bars ask of the windows of later subsystems, in slots those subsystems
// fill when the game scene is built (or a test fills). Main thread only. An empty slot does
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zolt {

class QueueTimer;
class Rally;

class QueueHooks {
public:
    // `UISpeedUpItems.timerPressed = timer` (items): the timer whose speed-ups the speed-up items
    // window offers; set by a bar's speed-up or video button before that window opens.
    static inline std::function<void(const std::shared_ptr<QueueTimer>& timer)> SetSpeedUpTimer;
    // `UIRally.OpenRallyDetailsByID(rallyID, rally)` of `uiScripts.uiRally` (marches): the rally
    // window on that rally, taken from the offensive or the defensive rallies as `rally` is.
    static inline std::function<void(std::uint32_t rallyID, const std::shared_ptr<Rally>& rally)>
        OpenRallyDetailsByID;

    // Empties every slot (tests).
    static void Reset() {
        SetSpeedUpTimer = nullptr;
        OpenRallyDetailsByID = nullptr;
    }
};

}  // namespace zolt
