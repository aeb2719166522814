// The running seasonal event (`GameManager.SpecialEventType`), which the configuration sets: the
// hub keeps it here, so every reader (the seasonal lookups of quests/SpecialEventHandler.h, the
// monster tables, the map) sees one value. Safe from any thread.
#pragma once

#include "data/SpecialEventType.h"

namespace zolt {

class SpecialEventHooks {
public:
    static SpecialEventType Running();
    static void SetRunning(SpecialEventType type);

    // No running event.
    static void Reset();
};

}  // namespace zolt
