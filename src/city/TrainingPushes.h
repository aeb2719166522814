// The handlers of the two training pushes, which the city fills into the hub's push slots at
// start-up. Main thread, like every push handler: each applies its model changes when it runs
// (the timer installed or moved, the in-progress flag, the timer ended) and leaves the windows
// to tasks: the idle training row through the queue's own slot, the return to the root window
// of a training that ended in the slot `PushRefresh::TrainTimer`, and the finished toast as a
// plain task (the one thing a full task queue may lose).
#pragma once

namespace zolt {

namespace engine {
class Json;
}

class TrainingPushes {
public:
    // "onRefreshTrainTimer": the training timer object ("time_left", "real_time", "type", "tier",
    // "amount"); anything but an object is dropped with one line.
    static void OnRefreshTrainTimer(const engine::Json& message);
    // "onFinishTrainTimer": the message is not read.
    static void OnFinishTrainTimer(const engine::Json& message);
    static void InstallSlots();
};

}  // namespace zolt
