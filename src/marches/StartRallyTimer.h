// `StartRallyTimer`: the countdown to the start of a rally the player takes part in, shown as a
// bar in the city's queue (`Game.StartRallyTimers`, at most one per rally id). It keeps the rally
// it was made for; a merge that replaces the rally in its table leaves the timer's rally as it was
// (but for the shared member table). Main thread, like the model.
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

class Rally;

class StartRallyTimer : public QueueTimer {
public:
    // Counts to the rally's start by the server-corrected clock: `Minutes` * 60 less the whole
    // seconds since its `InitTime` (saturated to 32 bits); `RealTime` is `Minutes` * 60; the bar
    // text "Rally starts in". A null rally gives an ended timer of no length.
    explicit StartRallyTimer(std::shared_ptr<Rally> rally);

    std::shared_ptr<Rally> ActiveRally;

    // Takes the first timer of that rally out of `timers` (such as `Game.StartRallyTimers`) and
    // sets its time left to 0, so its bar finishes at the next tick; false when none is there.
    static bool EndTimerOf(std::vector<std::shared_ptr<StartRallyTimer>>& timers,
                           std::uint32_t rallyID);
};

}  // namespace zolt
