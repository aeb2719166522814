// `Yielders`: shared wait objects for routines that wait often (countdown refreshes, pauses
// between animations), so no new wait object is made for each wait. `Get(s)` gives the one wait
// for s seconds of engine time, made on first use and kept for the rest of the run (durations are
// compared exactly; 0 and -0 are one duration, and so is every NaN); `EndOfFrame()` the one wait
// for the end of the current frame. A routine awaits them as any other wait:
//     co_await Yielders::Get(0.5f);
// Main thread only; the cache takes no lock and grows by one object per distinct duration.
#pragma once

#include "engine/Routine.h"

namespace zolt {

class Yielders {
public:
    static const engine::Seconds& Get(float seconds);
    static const engine::EndOfFrame& EndOfFrame();
};

}  // namespace zolt
