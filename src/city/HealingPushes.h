// The handlers of the two healing pushes, which the city fills into the hub's push slots at
// start-up. Main thread, like every push handler: each applies its model changes when it runs
// (the timer installed or its times copied, the "healTroops" help entry, the in-progress flag,
// the timer ended) and leaves the windows to tasks: the return to the root window of a healing
// that ended in the slot `PushRefresh::HealTimer`, and the finished toast as a plain task (the
// one thing a full task queue may lose).
#pragma once

namespace zolt {

namespace engine {
class Json;
}

class HealingPushes {
public:
    // "onRefreshHealTroopsTimer": the heal timer object ("time_left", "real_time", "amount",
    // "helps_requested", "helps_received"); anything but an object is dropped with one line.
    static void OnRefreshHealTroopsTimer(const engine::Json& message);
    // "onFinishHealTroopsTimer": the message is not read.
    static void OnFinishHealTroopsTimer(const engine::Json& message);
    static void InstallSlots();
};

}  // namespace zolt
